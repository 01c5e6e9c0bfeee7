// The HTTP client against a service on loopback: the form goes out in order and URL-encoded, answers and
// failures come back on the request handle, the game's frames keep running meanwhile, and a request let
// go of, or left in flight at shutdown, is cancelled cleanly.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <atomic>
#include <thread>

#include "engine/core/component.h"
#include "engine/core/main_thread_dispatcher.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "services/http/http_client.h"
#include "tests/services/http/fake_http_service.h"
#include "tests/services/http/network_frames.h"
#include "tests/support/await_listening.h"
#include "tests/support/game_fixture.h"

namespace Services {
namespace {
using TestSupport::FakeHttpService;
using TestSupport::GameFixture;
using TestSupport::StepUntil;

HttpClient& Client() { return HttpClient::Instance(); }

// Sends one form from a routine and keeps what the routine saw when it resumed.
class Sender : public Engine::Component {
 public:
  std::string url;
  std::vector<FormField> fields{{"a", "1"}};
  HttpOptions options;
  // Empty until the routine resumes, so having a value marks the resumption and the value itself
  // tells how the request went.
  std::optional<bool> okSeen;

  // The tests fill in url after AddComponent() returns, so they count on this running later, in a
  // stepped frame.
  void OnStart() override { StartRoutine(Send()); }

 private:
  Engine::Routine Send() {
    // The handle lives in the routine's own frame: destroying the suspended routine lets go of the
    // request, which the shutdown test relies on.
    auto request = Client().PostForm(url, fields, options);
    // The raw pointer stays valid across the wait because request is declared first and outlives
    // answered.
    Engine::WaitUntil answered{[r = request.get()] { return r->done(); }};
    co_await answered;
    okSeen = request->ok();
  }
};

TEST(HttpClient, EncodesAFormInTheGivenOrderWithBothSidesEscaped) {
  struct Case {
    std::vector<FormField> fields;
    std::string body;
  };
  // The cases pin down that fields are not sorted, that a space becomes %20 and a literal '+'
  // becomes %2B, that UTF-8 is escaped byte by byte, and that an empty value keeps its '='.
  const std::vector<Case> cases = {
      {{{"num", "20"}, {"id", "-1"}, {"sort_type", "desc"}}, "num=20&id=-1&sort_type=desc"},
      {{{"z", "1"}, {"a", "2"}}, "z=1&a=2"},
      {{{"name", "A&B=C D+E"}}, "name=A%26B%3DC%20D%2BE"},
      {{{"name", "\xc3\xa9t\xc3\xa9"}}, "name=%C3%A9t%C3%A9"},
      {{{"name", ""}, {"k y", "v"}}, "name=&k%20y=v"},
      {{}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(HttpClient::EncodeForm(c.fields), c.body);
}

TEST(HttpClient, RedactsCredentialsQueryAndFragmentFromAddressesForTheLog) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"http://127.0.0.1:8407/leaderboard/top", "http://127.0.0.1:8407/leaderboard/top"},
      {"https://host/path?token=secret", "https://host/path"},
      {"https://user:pw@host:1/p#frag", "https://host:1/p"},
      {"http://host?x=1@y", "http://host"},
  };
  for (const auto& [url, shown] : cases) EXPECT_EQ(HttpClient::Redacted(url), shown) << url;
}

TEST(HttpClient, PostsTheFormAndHandsTheAnswerToTheWaitingRoutine) {
  GameFixture game;
  ASSERT_TRUE(game.Load("Empty"));
  FakeHttpService service;
  service.Always("/echo", {200, "{\"fine\":true}"});
  Sender& sender = game.rt.ActiveScene().CreateObject("Sender").AddComponent<Sender>();
  sender.url = service.Base() + "/echo";
  sender.fields = {{"id", "57"}, {"name", "Ann Lee & co"}, {"token", "t"}};
  StepUntil(game.rt, [&] { return sender.okSeen.has_value(); });
  // Fails both when the routine never resumed (no value) and when it saw a failed request (false).
  ASSERT_EQ(sender.okSeen, true);
  const auto got = service.RequestsTo("/echo");
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].contentType, "application/x-www-form-urlencoded");
  EXPECT_EQ(got[0].body, "id=57&name=Ann%20Lee%20%26%20co&token=t");
  // The raw body above fixes the exact escaping; this shows that decoding it gives back the same
  // pairs in the same order, with the '&' and the spaces of the name intact.
  EXPECT_EQ(got[0].fields, sender.fields);
}

TEST(HttpClient, AFailureComesBackDoneWithoutABodyWhileFramesGoOn) {
  struct Case {
    const char* what;
    FakeHttpService::Answer answer;
    bool deadPort;
    HttpOptions options;
    const char* errorPart;
    int minFramesInFlight;
  };
  // Four times the 1024-byte limit of the oversized cases. Sent with a length, the excess is
  // announced in the header; sent in pieces, it shows only as the bytes come in.
  const std::string big(4096, 'x');
  const std::vector<Case> cases = {
      {"dead port", {}, true, {}, "", 0},
      {"HTTP error", {500, "{\"error\":\"down\"}"}, false, {}, "HTTP 500", 0},
      {"refused token", {401, "{\"error\":\"token\"}"}, false, {}, "HTTP 401", 0},
      {"slow past the timeout", {200, "{}", 5.0}, false, {0.3, 0.3, 1024}, "", 20},
      {"oversized with a length", {200, big}, false, {10, 5, 1024}, "longer than 1024 bytes", 0},
      {"oversized in pieces", {200, big, 0, true}, false, {10, 5, 1024}, "longer than 1024 bytes", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameFixture game;
    ASSERT_TRUE(game.Load("Empty"));
    FakeHttpService service;
    service.Always("/x", c.answer);
    // With deadPort the service still runs, but the request goes to a port where nobody listens.
    const std::string url = (c.deadPort ? FakeHttpService::DeadBase() : service.Base()) + "/x";
    auto request = Client().PostForm(url, {{"a", "1"}}, c.options);
    // Even a request bound to fail must not finish inside PostForm(); the outcome shows up while
    // frames run.
    EXPECT_FALSE(request->done());
    const int frames = StepUntil(game.rt, [&] { return request->done(); });
    ASSERT_TRUE(request->done());
    EXPECT_FALSE(request->ok());
    EXPECT_TRUE(request->body().empty());
    EXPECT_FALSE(request->error().empty());
    // An empty errorPart is found in any text, so those cases only ask for some message, whose
    // wording may vary.
    EXPECT_NE(request->error().find(c.errorPart), std::string::npos) << request->error();
    // Each frame sleeps 2 ms or more, so the slow case has time for well over 20. A client that
    // blocked the main thread until the timeout would leave hardly a frame to count.
    EXPECT_GE(frames, c.minFramesInFlight) << "frames ran while the answer was awaited";
    EXPECT_EQ(Client().InFlight(), 0u);
  }
}

// An https server on loopback whose certificate nobody vouches for: signed by itself, made just now.
class SelfSignedServer {
 public:
  SelfSignedServer() : key_(EVP_EC_gen("P-256")), cert_(X509_new()) {
    ASN1_INTEGER_set(X509_get_serialNumber(cert_), 1);
    // Valid from now for an hour, so an expired date cannot be what gets the certificate refused.
    X509_gmtime_adj(X509_getm_notBefore(cert_), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert_), 3600);
    X509_set_pubkey(cert_, key_);
    X509_NAME* name = X509_get_subject_name(cert_);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Issuer and subject are the same name and the key signs its own certificate, so no authority
    // stands behind it. The signature covers the fields above, so it has to come last.
    X509_set_issuer_name(cert_, name);
    X509_sign(cert_, key_, EVP_sha256());
    server_ = std::make_unique<httplib::SSLServer>(cert_, key_);
    server_->set_keep_alive_max_count(1);  // a connection left open would hold up the stop
    server_->Post(".*", [this](const httplib::Request&, httplib::Response& r) {
      // Reached only once the TLS handshake is through and a request has been read, so zero means
      // that no form arrived.
      ++handled;
      r.set_content("{}", "application/json");
    });
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    TestSupport::AwaitListening(*server_, port_);
  }
  ~SelfSignedServer() {
    // The thread runs on server_, so it is joined before the server is destroyed; the certificate
    // and key, still owned here, are freed after the server that uses them.
    server_->stop();
    thread_.join();
    server_.reset();
    X509_free(cert_);
    EVP_PKEY_free(key_);
  }
  std::string Url() const { return "https://127.0.0.1:" + std::to_string(port_) + "/x"; }
  // Raised on a server thread and read by the test's thread, hence atomic.
  std::atomic<int> handled{0};

 private:
  EVP_PKEY* key_;
  X509* cert_;
  std::unique_ptr<httplib::SSLServer> server_;
  int port_ = 0;
  std::thread thread_;
};

TEST(HttpClient, AServerWhoseCertificateIsNotTrustedGetsNoRequest) {
  GameFixture game;
  ASSERT_TRUE(game.Load("Empty"));
  SelfSignedServer server;
  auto request = Client().PostForm(server.Url(), {{"token", "t"}}, {});
  StepUntil(game.rt, [&] { return request->done(); });
  ASSERT_TRUE(request->done());
  EXPECT_FALSE(request->ok());
  // The message must name the certificate: a refused connection would also leave handled at zero.
  EXPECT_NE(request->error().find("certificate"), std::string::npos) << request->error();
  EXPECT_EQ(server.handled, 0) << "the form, token and all, never left";
}

TEST(HttpClient, AnAddressOutsideHttpAndHttpsIsRefused) {
  GameFixture game;
  ASSERT_TRUE(game.Load("Empty"));
  // A file that exists on Unix systems, so an empty body shows that it was not read.
  auto request = Client().PostForm("file:///etc/passwd", {{"a", "1"}}, {});
  // A refusal waits for no network, so 100 frames are enough.
  StepUntil(game.rt, [&] { return request->done(); }, 100);
  ASSERT_TRUE(request->done());
  EXPECT_FALSE(request->ok());
  EXPECT_TRUE(request->body().empty());
}

TEST(HttpClient, LettingGoOfARequestInFlightCancelsItAndLeavesNothingToPoll) {
  GameFixture game;
  ASSERT_TRUE(game.Load("Empty"));
  FakeHttpService service;
  service.Always("/slow", {200, "{}", 5.0});
  auto request = Client().PostForm(service.Base() + "/slow", {{"a", "1"}}, {});
  // The service records a request before its 5 s delay, so from here on the request has arrived
  // and its answer is still pending.
  StepUntil(game.rt, [&] { return !service.Requests().empty(); });
  ASSERT_EQ(Client().InFlight(), 1u);
  request.reset();
  // Checked before any frame runs: letting go of the handle must take effect at once.
  EXPECT_EQ(Client().InFlight(), 0u);
  // Gives a poll that was already queued the chance to run and to find nothing left to queue again
  // for.
  game.rt.StepFrames(2);
  EXPECT_EQ(Engine::MainThreadDispatcher::Pending(), 0u) << "no poll is queued with nothing in flight";
  EXPECT_EQ(game.rt.SecondsUntilDue(), std::numeric_limits<double>::infinity());
}

TEST(HttpClient, ARoutineWaitingOnARequestAtShutdownTakesItAlong) {
  // Declared outside the block so that it outlives the game: the request is still unanswered when
  // the runtime goes down. Its destructor then cuts the 5 s delay short.
  FakeHttpService service;
  service.Always("/slow", {200, "{}", 5.0});
  {
    GameFixture game;
    ASSERT_TRUE(game.Load("Empty"));
    Sender& sender = game.rt.ActiveScene().CreateObject("Sender").AddComponent<Sender>();
    sender.url = service.Base() + "/slow";
    StepUntil(game.rt, [&] { return !service.Requests().empty(); });
    ASSERT_EQ(Client().InFlight(), 1u);
    EXPECT_EQ(game.rt.SecondsUntilDue(), 0) << "a window keeps its frame rate while an answer is awaited";
  }
  // The fixture is gone by now, and with it the routine that held the only handle.
  EXPECT_EQ(Client().InFlight(), 0u);
}

}  // namespace
}  // namespace Services
