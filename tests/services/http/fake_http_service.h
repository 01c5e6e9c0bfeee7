#pragma once
// FakeHttpService: an HTTP service on loopback, in this process, for the client tests. Each path answers
// from a script (queued answers first, then the path's standing answer); every request is recorded with
// its body and its form fields decoded in order.
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <httplib.h>

namespace TestSupport {

class FakeHttpService {
 public:
  /// How a path answers.
  struct Answer {
    int status = 200;
    std::string body;
    double delaySeconds = 0;  ///< waited before answering (cut short when the service stops)
    bool chunked = false;     ///< sent without a length, in pieces
  };
  /// One request as it arrived.
  struct Received {
    std::string path;
    std::string contentType;
    std::string body;
    std::vector<std::pair<std::string, std::string>> fields;  ///< the form, decoded, in order
    /// The value of the first field of that name ("" when absent).
    std::string Field(const std::string& name) const;
    /// The field names in order.
    std::vector<std::string> Names() const;
  };

  /// Listens on 127.0.0.1 on a free port; unscripted paths answer 404.
  FakeHttpService();
  /// Stops listening; answers still waiting are cut short.
  ~FakeHttpService();
  FakeHttpService(const FakeHttpService&) = delete;
  FakeHttpService& operator=(const FakeHttpService&) = delete;

  /// "http://127.0.0.1:PORT".
  std::string Base() const;
  /// The standing answer of a path.
  void Always(const std::string& path, Answer answer);
  /// An answer for the next request to a path, before the standing one.
  void Next(const std::string& path, Answer answer);
  /// Every answer of a path from now on carries this Retry-After value (empty: none).
  void RetryAfter(const std::string& path, std::string value);
  /// Every request so far, oldest first.
  std::vector<Received> Requests() const;
  /// The requests so far to one path.
  std::vector<Received> RequestsTo(const std::string& path) const;
  /// Requests answered (or cut short) so far.
  int Answered() const;

  /// A loopback address where nothing listens (a port bound and let go).
  static std::string DeadBase();
  /// Percent-decodes a form value ('+' is a space).
  static std::string Decode(const std::string& text);

 private:
  void Handle(const httplib::Request& request, httplib::Response& response);

  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::condition_variable stopping_;
  bool stopped_ = false;
  int answered_ = 0;
  std::map<std::string, Answer> always_;
  std::map<std::string, std::string> retryAfter_;
  std::map<std::string, std::deque<Answer>> next_;
  std::vector<Received> received_;
};

}  // namespace TestSupport
