#pragma once
// A headless game with a scripted leaderboard service on loopback, and the two leaderboard clients
// pointed at it as the scenes point them at the real one.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/platform/prefs.h"
#include "game/leaderboard/leaderboard_settings.h"
#include "game/leaderboard/leaderboard_wire.h"
#include "services/http/http_client.h"
#include "tests/services/http/fake_http_service.h"
#include "tests/services/http/network_frames.h"
#include "tests/support/game_fixture.h"

namespace TestSupport {

/// A component for routines the game starts on its own components (the scoring flow, a popup).
class Caller : public Engine::Component {};

class LeaderboardClientWorld {
 public:
  static constexpr const char* kTop = "/leaderboard/top";
  static constexpr const char* kPlayer = "/leaderboard/player";
  static constexpr const char* kToken = "tok-5b1e-in-the-body-only";

  /// The "Empty" scene loaded, the service answering 404 until scripted.
  LeaderboardClientWorld() { game.Load("Empty"); }

  /// The settings the scenes would read, pointed at the service.
  Project::Game::LeaderboardSettings Settings() const {
    Project::Game::LeaderboardSettings s;
    s.requestURL = service.Base() + kTop;
    s.createURL = service.Base() + kPlayer;
    s.token = kToken;
    s.http = {2, 1, 65536};
    return s;
  }
  /// A client of type T on its own object, configured from Settings().
  template <class T>
  T& Add(const Project::Game::LeaderboardSettings& settings) {
    T& client = game.rt.ActiveScene().CreateObject(std::string("Client")).AddComponent<T>();
    settings.Configure(client);
    return client;
  }
  template <class T>
  T& Add() {
    return Add<T>(Settings());
  }
  /// A component of its own for routines started elsewhere.
  Caller& AddCaller() { return game.rt.ActiveScene().CreateObject("Caller").AddComponent<Caller>(); }

  /// Frames until no request is in flight (at least two: a first frame's request is handled in the next);
  /// the frames run.
  int Settle(int maxFrames = 3000) {
    game.rt.StepFrames(2);
    return 2 + StepUntil(game.rt, [] { return Services::HttpClient::Instance().InFlight() == 0; }, maxFrames);
  }
  /// The requests to a path, each as its decoded fields in order.
  std::vector<std::vector<std::pair<std::string, std::string>>> Forms(const std::string& path) const {
    std::vector<std::vector<std::pair<std::string, std::string>>> out;
    for (const auto& r : service.RequestsTo(path)) out.push_back(r.fields);
    return out;
  }
  Engine::Prefs& prefs() { return game.prefs; }

  GameFixture game;
  FakeHttpService service;
};

/// A query form as the clients send it.
inline std::vector<std::pair<std::string, std::string>> QueryForm(const std::string& id) {
  return {{"num", "20"}, {"id", id}, {"sort_type", "desc"}, {"token", LeaderboardClientWorld::kToken}};
}
/// A create-or-update form with the given sixth field after the token ("secret" or "create_key").
inline std::vector<std::pair<std::string, std::string>> UpdateFormWith(const std::string& id, const std::string& name,
                                                                       const std::string& score, const std::string& aid,
                                                                       const std::string& field, const std::string& value) {
  return {{"id", id},   {"name", name},  {"score", score}, {"aid", aid}, {"token", LeaderboardClientWorld::kToken},
          {field, value}};
}
/// A create-or-update form as the clients send it: after the token the stored secret, or without one
/// (these scripted answers give none) the install's create key.
inline std::vector<std::pair<std::string, std::string>> UpdateForm(const std::string& id, const std::string& name,
                                                                   const std::string& score, const std::string& aid) {
  const Engine::Prefs& prefs = Engine::Prefs::Current();
  std::vector<std::pair<std::string, std::string>> form{
      {"id", id}, {"name", name}, {"score", score}, {"aid", aid}, {"token", LeaderboardClientWorld::kToken}};
  if (id != "-1" && prefs.HasKey(Project::Game::LeaderboardWire::kSecretKey))
    form.emplace_back("secret", prefs.GetString(Project::Game::LeaderboardWire::kSecretKey, ""));
  else
    form.emplace_back("create_key", Project::Game::LeaderboardWire::CreateKey());
  return form;
}

}  // namespace TestSupport
