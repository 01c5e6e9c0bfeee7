#pragma once
// HttpRequest: one request in flight or finished, shared between the client and whoever waits on it.
// The waiter keeps it alive; letting go of the last reference while it is in flight cancels it, so no
// answer ever reaches an owner that is gone. A routine waits on it with
//   Engine::WaitUntil answered{[r = request.get()] { return r->done(); }};
//   co_await answered;   // a named awaitable: g++ 12 frees a co_await temporary twice
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace Services {

class HttpClient;

/// The state and answer of one request.
class HttpRequest {
 public:
  /// A request that the client is about to send.
  HttpRequest(std::shared_ptr<HttpClient> client, std::string url);
  /// A request that was never sent: already done, failed with that reason.
  static std::shared_ptr<HttpRequest> Failed(const std::string& url, std::string error);
  /// Cancels the transfer when it is still in flight.
  ~HttpRequest();
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  /// True once the request has finished, well or badly.
  bool done() const { return done_; }
  /// True when it finished with an answer whose status is not an HTTP error (below 400).
  bool ok() const { return done_ && error_.empty() && status_ > 0 && status_ < 400; }
  /// The HTTP status of the answer (0 when none came).
  long status() const { return status_; }
  /// The answer's body as text: complete once done and ok, empty after a failure.
  const std::string& body() const { return body_; }
  /// Why the request failed (empty when it did not): the network's reason or "HTTP <status>".
  const std::string& error() const { return error_; }
  /// The address without credentials, query or fragment, for log lines.
  const std::string& where() const { return where_; }
  /// Seconds the answer's Retry-After asks to wait (delta seconds or an HTTP date, counted from now);
  /// nothing when the answer had none or it could not be read.
  std::optional<double> retryAfterSeconds() const;

 private:
  friend class HttpClient;
  // Called by the client.
  void Finish(long status, std::string error);
  bool Append(const char* data, std::size_t size);
  void Header(const char* data, std::size_t size);

  std::shared_ptr<HttpClient> client_;  // keeps the transfer machinery alive as long as a request is
  void* easy_ = nullptr;                // the transfer while in flight
  std::string where_;
  std::unique_ptr<char[]> errorText_;  // curl writes its detailed reason here
  std::string body_;
  std::string error_;
  std::string retryAfter_;  // the raw Retry-After value of the last answer's headers
  std::size_t limit_ = 0;
  long status_ = 0;
  bool done_ = false;
  bool overflow_ = false;
};

}  // namespace Services
