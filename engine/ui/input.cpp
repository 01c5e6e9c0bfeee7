#include "engine/ui/input.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {
namespace {
struct KeyState {
  bool held = false;
  bool down = false;  // went down this frame
  bool up = false;    // went up this frame
};

struct Keys {
  std::unordered_map<std::string, KeyState> state;
  std::vector<std::pair<std::string, bool>> pending;
};

// The key table is one per process, like the keyboard it mirrors.
Keys& Table() {
  static Keys keys;
  return keys;
}

std::string Normalise(const std::string& name) {
  std::string n = name;
  std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return n;
}

const KeyState* Find(const std::string& name) {
  auto& state = Table().state;
  auto it = state.find(Normalise(name));
  return it == state.end() ? nullptr : &it->second;
}
}  // namespace

void Input::SetKey(const std::string& name, bool down) { Table().pending.emplace_back(Normalise(name), down); }

bool Input::GetKey(const std::string& name) {
  const KeyState* k = Find(name);
  return k && k->held;
}

bool Input::GetKeyDown(const std::string& name) {
  const KeyState* k = Find(name);
  return k && k->down;
}

bool Input::GetKeyUp(const std::string& name) {
  const KeyState* k = Find(name);
  return k && k->up;
}

void Input::BeginFrame() {
  Keys& keys = Table();
  for (auto& [name, k] : keys.state) k.down = k.up = false;
  auto pending = std::move(keys.pending);
  keys.pending.clear();
  for (auto& [name, down] : pending) {
    KeyState& k = keys.state[name];
    if (down == k.held) continue;  // a repeat of the state it is already in
    k.held = down;
    (down ? k.down : k.up) = true;
  }
}

void Input::Reset() {
  Table().state.clear();
  Table().pending.clear();
}

}  // namespace Engine
