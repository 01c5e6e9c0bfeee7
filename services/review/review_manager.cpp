#include "services/review/review_manager.h"

#include "engine/core/main_thread_dispatcher.h"
#include "engine/platform/application.h"

namespace Services {

void LocalReviewManager::RequestReviewFlow(RequestDone done) {
  // Like the store's service, the answer never comes within the call.
  const bool online = Engine::Application::IsOnline();
  const std::uint64_t ticket = online ? ++lastTicket_ : 0;
  if (online) openTicket_ = ticket;
  Engine::MainThreadDispatcher::Post([done = std::move(done), ticket] {
    if (ticket == 0) done(ReviewErrorCode::NetworkError, std::nullopt);
    else done(ReviewErrorCode::NoError, ReviewInfo{ticket});
  });
}

void LocalReviewManager::LaunchReviewFlow(const ReviewInfo& ticket, std::function<void()> done) {
  // A ticket is good for one sheet: one that is unknown or used finishes without showing anything.
  if (ticket.id == 0 || ticket.id != openTicket_ || !showSheet_) {
    Engine::MainThreadDispatcher::Post(std::move(done));
    return;
  }
  openTicket_ = 0;
  showSheet_(std::move(done));
}

}  // namespace Services
