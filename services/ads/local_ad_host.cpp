#include "services/ads/local_ad_host.h"

#include "engine/core/main_thread_dispatcher.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"

namespace Services {
namespace {
Engine::Ref<LocalAdHost>& Live() {
  static Engine::Ref<LocalAdHost> host;  // reads empty once its runtime is gone
  return host;
}

// A network answers from its own thread; posting keeps that shape, so the notice arrives at the start of a
// frame as a real binding's would.
Engine::Routine PostLater(double seconds, std::function<void()> action) {
  co_await Engine::WaitForSecondsRealtime{seconds};
  Engine::MainThreadDispatcher::Post(std::move(action));
}
}  // namespace

LocalAdHost* LocalAdHost::Get() {
  if (LocalAdHost* host = Live().get()) return host;
  Engine::Runtime* rt = Engine::Runtime::Current();
  if (!rt) return nullptr;
  Engine::Object& o = rt->PersistentScene().CreateObject("AdNetwork");
  o.sizeDelta = {1080, 1920};
  o.AddComponent<Engine::Canvas>().sortingOrder = kSortingOrder;
  LocalAdHost& host = o.AddComponent<LocalAdHost>();
  Live() = &host;
  return &host;
}

void LocalAdHost::After(double seconds, std::function<void()> action) {
  StartRoutine(PostLater(seconds, std::move(action)));
}

}  // namespace Services
