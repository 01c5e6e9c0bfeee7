/*
 * Queues reported key changes and applies them together at the start of a frame, so queries agree
 * throughout that frame. SetKey fills pending_, BeginFrame turns it into held states and edges in
 * keys_, and the getters read those through Find. Names are lower-cased both when stored and when
 * looked up.
 */
#include "engine/ui/input_state.h"

#include <algorithm>
#include <cctype>

namespace Engine {
namespace {
std::string Normalise(const std::string& name) {
  std::string n = name;
  std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return n;
}
}  // namespace

const InputState::Key* InputState::Find(const std::string& name) const {
  auto it = keys_.find(Normalise(name));
  return it == keys_.end() ? nullptr : &it->second;
}

void InputState::SetKey(const std::string& name, bool down) { pending_.emplace_back(Normalise(name), down); }

bool InputState::GetKey(const std::string& name) const {
  const Key* k = Find(name);
  return k && k->held;
}

bool InputState::GetKeyDown(const std::string& name) const {
  const Key* k = Find(name);
  return k && k->down;
}

bool InputState::GetKeyUp(const std::string& name) const {
  const Key* k = Find(name);
  return k && k->up;
}

void InputState::BeginFrame() {
  for (auto& [name, k] : keys_) k.down = k.up = false;
  auto pending = std::move(pending_);
  pending_.clear();
  for (auto& [name, down] : pending) {
    Key& k = keys_[name];
    // Repeated downs for a held key therefore raise no second edge.
    if (down == k.held) continue;  // a repeat of the state it is already in
    k.held = down;
    (down ? k.down : k.up) = true;
  }
}

void InputState::Reset() {
  keys_.clear();
  pending_.clear();
}

}  // namespace Engine
