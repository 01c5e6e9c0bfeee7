// The service's HTTP front end against hostile traffic: framing that could be read two ways is refused,
// an oversize body at once, a wrong method with Allow; slow, idle and flooding connections from one
// address leave another served; the forwarded address is the proxy's last entry; every logged field is
// cleaned alike, malformed requests logged with their address too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/service_log.h"
#include "tests/server/raw_http.h"
#include "tests/server/service_harness.h"

namespace ServiceTesting {
namespace {

using Project::Service::ServiceLog;

// The access lines the service writes while it lives.
class CapturedLog {
 public:
  CapturedLog() {
    ServiceLog::Instance().SetSink([this](const std::string& line) {
      std::lock_guard lock(mutex_);
      if (line.rfind("access ", 0) == 0) lines_.push_back(line);
    });
  }
  ~CapturedLog() { ServiceLog::Instance().SetSink(nullptr); }
  std::vector<std::string> Lines() {
    std::lock_guard lock(mutex_);
    return lines_;
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> lines_;
};

Project::Service::ServiceSettings SqliteSettings(TestDatabase& database) {
  Project::Service::ServiceSettings settings = TestSettings();
  settings.database = database.Setting();
  return settings;
}

std::string QueryForm() {
  return EncodeForm({{"num", "5"}, {"id", "-1"}, {"sort_type", "desc"}, {"token", ServiceHarness::kToken}});
}

std::string Post(const std::string& path, const std::string& framing, const std::string& body) {
  return "POST " + path + " HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n" + framing +
         "\r\n" + body;
}

TEST(FrontEnd, RefusesFramingThatCouldBeReadTwoWaysAndAWrongMethodWithAllow) {
  TestDatabase database(Backend::Sqlite);
  ServiceHarness service(SqliteSettings(database));
  const std::string body = QueryForm();
  const std::string length = "Content-Length: " + std::to_string(body.size()) + "\r\n";
  const std::string chunked = "Transfer-Encoding: chunked\r\n";
  char size[16];
  std::snprintf(size, sizeof size, "%zx", body.size());
  const std::string chunks = std::string(size) + "\r\n" + body + "\r\n0\r\n\r\n";
  const struct {
    const char* what;
    std::string request;
    int status;
    std::string allow;
  } cases[] = {
      {"plain", Post("/leaderboard/top", length, body), 200, ""},
      {"chunked", Post("/leaderboard/top", chunked, chunks), 200, ""},
      {"the same length twice", Post("/leaderboard/top", length + length, body), 200, ""},
      {"two different lengths", Post("/leaderboard/top", length + "Content-Length: 3\r\n", body), 400, ""},
      {"two lengths in one line", Post("/leaderboard/top", "Content-Length: 3, " + std::to_string(body.size()) + "\r\n", body),
       400, ""},
      {"length then chunked", Post("/leaderboard/top", length + chunked, chunks), 400, ""},
      {"chunked then length", Post("/leaderboard/top", chunked + length, chunks), 400, ""},
      {"a coding other than chunked", Post("/leaderboard/top", "Transfer-Encoding: gzip\r\n" + length, body), 400, ""},
      {"GET on a known path", "GET /leaderboard/top HTTP/1.1\r\nHost: x\r\n\r\n", 405, "POST"},
      {"PUT on a known path", Post("/leaderboard/player", length, body).replace(0, 4, "PUT"), 405, "POST"},
      {"an unknown path", Post("/leaderboard/other", length, body), 404, ""},
      {"no request line", "\x1b[2J\r\n\r\n", 400, ""},
  };
  for (const auto& c : cases) {
    RawHttp connection(service.Port());
    ASSERT_TRUE(connection.Send(c.request)) << c.what;
    RawAnswer answer = connection.Read(10);
    EXPECT_EQ(answer.status, c.status) << c.what;
    EXPECT_EQ(answer.headers["content-type"], "application/json") << c.what;
    const auto json = nlohmann::json::parse(answer.body, nullptr, false);
    EXPECT_EQ(json.contains("error"), c.status != 200) << c.what << ": " << answer.body;
    EXPECT_EQ(answer.headers.count("allow") ? answer.headers["allow"] : "", c.allow) << c.what;
    // A request the service could not frame leaves nothing it could read as the next one.
    if (c.status == 400) {
      EXPECT_TRUE(connection.ClosedWithin(5)) << c.what;
    }
  }
}

// Answered on its header alone, before a byte of the body is sent (which never comes here).
TEST(FrontEnd, RefusesADeclaredBodyOverTheLimitAtOnce) {
  TestDatabase database(Backend::Sqlite);
  ServiceHarness service(SqliteSettings(database));
  RawHttp connection(service.Port());
  ASSERT_TRUE(connection.Send(Post("/leaderboard/player", "Content-Length: 1000000\r\n", "")));
  const RawAnswer answer = connection.Read(3);
  EXPECT_EQ(answer.status, 413);
  EXPECT_TRUE(nlohmann::json::parse(answer.body, nullptr, false).contains("error")) << answer.body;
}

// 200 connections from one address trickling a request that never ends, and 64 that keep an idle
// connection open after a request, leave a client at another address served at once.
TEST(FrontEnd, SlowAndIdleConnectionsFromOneAddressLeaveAnotherServed) {
  TestDatabase database(Backend::Sqlite);
  ServiceHarness service(SqliteSettings(database));
  std::vector<std::unique_ptr<RawHttp>> slow;
  for (int i = 0; i < 200; ++i) {
    slow.push_back(std::make_unique<RawHttp>(service.Port(), "127.0.0.1"));
    ASSERT_TRUE(slow.back()->Send("POST /leaderboard/top HTTP/1.1\r\nHo")) << i;
  }
  std::vector<std::unique_ptr<RawHttp>> idle;
  const std::string body = QueryForm();
  for (int i = 0; i < 64; ++i) {
    idle.push_back(std::make_unique<RawHttp>(service.Port(), "127.0.0.1"));
    ASSERT_TRUE(idle.back()->Send(Post("/leaderboard/top", "Content-Length: " + std::to_string(body.size()) + "\r\n", body)));
    ASSERT_EQ(idle.back()->Read(10).status, 200) << i;
  }
  for (int round = 0; round < 3; ++round) {
    for (auto& connection : slow) connection->Send("s");  // one more byte each, as a trickle does
    RawHttp other(service.Port(), "127.0.0.2");
    ASSERT_TRUE(other.Send(Post("/leaderboard/top", "Content-Length: " + std::to_string(body.size()) + "\r\n", body)));
    EXPECT_EQ(other.Read(2).status, 200) << "round " << round;
  }
}

// Header lines without end: the connection is answered 431 and closed long before the flood is sent.
TEST(FrontEnd, AHeaderFloodIsCutOffAndTheServiceGoesOn) {
  TestDatabase database(Backend::Sqlite);
  ServiceHarness service(SqliteSettings(database));
  const std::string line = "X-Flood: " + std::string(1000, 'a') + "\r\n";
  for (int i = 0; i < 4; ++i) {
    RawHttp flood(service.Port());
    flood.Send("POST /leaderboard/top HTTP/1.1\r\nHost: x\r\n");
    for (int k = 0; k < 200 && flood.Send(line); ++k) {
    }
    EXPECT_EQ(flood.Read(5).status, 431) << i;
    EXPECT_TRUE(flood.ClosedWithin(5)) << i;
  }
  EXPECT_EQ(service.Query(5, -1).status, 200);
}

// A connection from one address over its cap is closed unread; another address still gets in.
TEST(FrontEnd, CapsTheConnectionsOfOneAddress) {
  TestDatabase database(Backend::Sqlite);
  Project::Service::ServiceSettings settings = SqliteSettings(database);
  settings.connectionsPerAddress = 5;
  ServiceHarness service(settings);
  std::vector<std::unique_ptr<RawHttp>> held;
  for (int i = 0; i < 5; ++i) held.push_back(std::make_unique<RawHttp>(service.Port(), "127.0.0.1"));
  RawHttp over(service.Port(), "127.0.0.1");
  EXPECT_TRUE(over.ClosedWithin(5));
  RawHttp other(service.Port(), "127.0.0.3");
  const std::string body = QueryForm();
  ASSERT_TRUE(other.Send(Post("/leaderboard/top", "Content-Length: " + std::to_string(body.size()) + "\r\n", body)));
  EXPECT_EQ(other.Read(5).status, 200);
}

std::string AddressLogged(CapturedLog& log, size_t before) {
  const std::vector<std::string> lines = log.Lines();
  if (lines.size() <= before) return "";
  const std::string& line = lines[before];  // "access ADDRESS METHOD PATH STATUS BYTES"
  return line.substr(7, line.find(' ', 7) - 7);
}

// Behind the trusted proxy the client is the last X-Forwarded-For entry over every such line: whatever
// the client wrote comes before what the proxy appends.
TEST(FrontEnd, TheForwardedAddressIsTheLastEntryOverAllLines) {
  CapturedLog log;
  TestDatabase database(Backend::Sqlite);
  Project::Service::ServiceSettings settings = SqliteSettings(database);
  settings.trustedProxy = "127.0.0.1";
  ServiceHarness service(settings);
  const std::string body = QueryForm();
  const std::string length = "Content-Length: " + std::to_string(body.size()) + "\r\n";
  const struct {
    const char* what;
    std::string from;
    std::string headers;
    std::string logged;
  } cases[] = {
      {"one line, one entry", "127.0.0.1", "X-Forwarded-For: 10.0.0.1\r\n", "10.0.0.1"},
      {"one line, two entries", "127.0.0.1", "X-Forwarded-For: 6.6.6.6, 10.0.0.2\r\n", "10.0.0.2"},
      {"two lines", "127.0.0.1", "X-Forwarded-For: 6.6.6.6\r\nX-Forwarded-For: 10.0.0.3\r\n", "10.0.0.3"},
      {"two lines, entries in both", "127.0.0.1", "x-forwarded-for: 6.6.6.6, 7.7.7.7\r\nX-Forwarded-For: 5.5.5.5, 10.0.0.4\r\n",
       "10.0.0.4"},
      {"IPv6", "127.0.0.1", "X-Forwarded-For: 6.6.6.6, 2001:db8::7\r\n", "2001:db8::7"},
      {"a last entry that is no address", "127.0.0.1", "X-Forwarded-For: 10.0.0.5, unknown\r\n", "127.0.0.1"},
      {"no header", "127.0.0.1", "", "127.0.0.1"},
      {"not from the proxy", "127.0.0.2", "X-Forwarded-For: 10.0.0.6\r\n", "127.0.0.2"},
  };
  for (const auto& c : cases) {
    const size_t before = log.Lines().size();
    RawHttp connection(service.Port(), c.from);
    ASSERT_TRUE(connection.Send(Post("/leaderboard/top", c.headers + length, body))) << c.what;
    ASSERT_EQ(connection.Read(10).status, 200) << c.what;
    EXPECT_EQ(AddressLogged(log, before), c.logged) << c.what;
  }
}

// The write allowance follows the proxy's entry: a first header line of the client's choosing, new on
// every write, does not give each write an allowance of its own.
TEST(FrontEnd, AChosenForwardedLineDoesNotEscapeTheWriteLimit) {
  TestDatabase database(Backend::Sqlite);
  Project::Service::ServiceSettings settings = SqliteSettings(database);
  settings.trustedProxy = "127.0.0.1";
  settings.writeBurst = 5;
  settings.writesPerSecond = 0.001;
  ServiceHarness service(settings);
  const int id = service.Create("Ann", 10);
  ASSERT_GT(id, 0);
  int passed = 0;
  for (int i = 0; i < 12; ++i) {
    const std::string body = EncodeForm({{"id", std::to_string(id)}, {"name", "Ann"}, {"score", std::to_string(11 + i)},
                                         {"aid", "0"}, {"token", ServiceHarness::kToken}, {"secret", service.SecretOf(id)}});
    RawHttp connection(service.Port());
    const std::string chosen = "X-Forwarded-For: 9.9.9." + std::to_string(i) + "\r\nX-Forwarded-For: 10.1.1.1\r\n";
    ASSERT_TRUE(connection.Send(
        Post("/leaderboard/player", chosen + "Content-Length: " + std::to_string(body.size()) + "\r\n", body)));
    if (connection.Read(10).status == 200) ++passed;
  }
  EXPECT_EQ(passed, 5);
}

// The method, the path and the address go through one cleaning: no escape code, no reversing mark, and
// a request that could not be read is logged with its address.
TEST(FrontEnd, LogsEveryFieldCleanedAndMalformedRequestsWithTheirAddress) {
  CapturedLog log;
  {
    TestDatabase database(Backend::Sqlite);
    ServiceHarness service(SqliteSettings(database));
    const std::string body = QueryForm();
    const std::string length = "Content-Length: " + std::to_string(body.size()) + "\r\n";
    const std::vector<std::string> requests = {
        Post("/leaderboard/\xe2\x80\xae" "gpj.exe", length, body),
        Post("/leaderboard/top\x1b[2J", length, body),
        "G\x1b]0;owned\x07T / HTTP/1.1\r\n\r\n",
        "\x1b[31mRED\r\n\r\n",
    };
    for (const std::string& request : requests) {
      RawHttp connection(service.Port(), "127.0.0.4");
      connection.Send(request);
      EXPECT_NE(connection.Read(10).status, 0);
    }
  }
  const std::vector<std::string> lines = log.Lines();
  ASSERT_EQ(lines.size(), 4u);
  for (const std::string& line : lines) {
    EXPECT_EQ(line.rfind("access 127.0.0.4 ", 0), 0u) << line;
    EXPECT_EQ(line.find('\x1b'), std::string::npos) << line;
    EXPECT_EQ(line.find('\x07'), std::string::npos) << line;
    EXPECT_EQ(line.find("\xe2\x80\xae"), std::string::npos) << line;
    // Six fields, however broken the request was.
    EXPECT_EQ(std::count(line.begin(), line.end(), ' '), 5) << line;
  }
}

}  // namespace
}  // namespace ServiceTesting
