#pragma once
// ReviewManager: the app store's in-app review service as the game uses it: request a review flow (an
// answer later: a ticket or an error), then launch it with the ticket (done when the sheet is closed,
// with nothing the program reads). LocalReviewManager stands in for it with a rating sheet of the game's
// own, shown by whatever the game installs (showSheet); it refuses the request while offline.
#include <cstdint>
#include <functional>
#include <optional>

namespace Services {

/// A review ticket from the service.
struct ReviewInfo {
  std::uint64_t id = 0;  ///< the ticket's number
};

/// The answer of a review request.
enum class ReviewErrorCode : std::int32_t { NoError = 0, NetworkError = 1, InvalidRequest = 2 };

/// The store's review service.
class ReviewManager {
 public:
  using RequestDone = std::function<void(ReviewErrorCode, std::optional<ReviewInfo>)>;  ///< the request's answer
  virtual ~ReviewManager() = default;
  /// Asks for a review flow; done runs on a later frame, on the main thread.
  virtual void RequestReviewFlow(RequestDone done) = 0;
  /// Shows the review sheet for ticket; done runs when the sheet is finished (at once for a stale ticket).
  virtual void LaunchReviewFlow(const ReviewInfo& ticket, std::function<void()> done) = 0;
};

/// The stand-in: answers online requests with a ticket, offline ones with NetworkError, and shows the
/// game's own sheet once per ticket.
class LocalReviewManager : public ReviewManager {
 public:
  /// Shows the sheet and calls its argument when the player closes it.
  using ShowSheet = std::function<void(std::function<void()> closed)>;
  /// A manager whose sheets showSheet draws (none: every launch finishes at once).
  explicit LocalReviewManager(ShowSheet showSheet = {}) : showSheet_(std::move(showSheet)) {}
  void RequestReviewFlow(RequestDone done) override;
  void LaunchReviewFlow(const ReviewInfo& ticket, std::function<void()> done) override;

 private:
  ShowSheet showSheet_;
  std::uint64_t lastTicket_ = 0;
  std::uint64_t openTicket_ = 0;  // the ticket given out and not launched yet
};

}  // namespace Services
