#pragma once
// HttpFrontEnd: the service's HTTP/1.1 server, made for hostile traffic. It is asynchronous (a slow or
// idle connection holds no thread), gives each request a deadline to arrive and each kept-alive
// connection one to speak again, caps the connections in all and per address, the header's size and the
// body's, and reads framing strictly (a request that could be read two ways is refused). A request goes
// to the handler of its path and method; the answers it gives itself (400, 404, 405, 408, 413, 431, 500)
// get their body from the service.
#include <functional>
#include <memory>
#include <string>

#include "server/http_exchange.h"

namespace Project::Service {

struct HttpLimits {
  std::size_t headerBytes = 8192;    ///< request line and headers together
  std::size_t bodyBytes = 4096;      ///< a larger declared body is refused as soon as its header is read
  int connections = 4096;            ///< open connections in all; more are closed at once
  int connectionsPerAddress = 512;   ///< open connections from one client address
  double requestSeconds = 10;        ///< from a request's first byte to its last, and for its answer
  double idleSeconds = 10;           ///< how long a kept-alive connection may wait before its next request
  int threads = 16;                  ///< threads that read, write and run the handlers that never wait
  int waitingThreads = 128;          ///< threads for handlers that wait on the disk (a durable write)
};

class HttpFrontEnd {
 public:
  using Handler = std::function<void(const HttpRequest&, HttpResponse&)>;
  /// Fills in the body of an answer the front end gives itself; status is already set.
  using ErrorBody = std::function<void(HttpResponse&)>;
  /// Called once for every answered request, malformed ones included (their method or path may be empty).
  using AccessLog = std::function<void(const HttpRequest&, const HttpResponse&)>;

  HttpFrontEnd(const HttpLimits& limits, ErrorBody errorBody, AccessLog accessLog);
  /// Stops if still running.
  ~HttpFrontEnd();
  HttpFrontEnd(const HttpFrontEnd&) = delete;
  HttpFrontEnd& operator=(const HttpFrontEnd&) = delete;

  /// Whether a handler may wait on the disk: one that does runs off the event loops, so its wait holds
  /// no other connection back and as many such requests wait at once as there are waiting threads.
  enum class Waits { Never, OnDisk };
  /// Sends method on path to handler (before Start). Another method on a known path answers 405 with Allow.
  void Route(const std::string& path, const std::string& method, Handler handler, Waits waits = Waits::Never);
  /// Binds and listens; the port bound (a free one for 0), or -1 on failure.
  int Bind(const std::string& address, int port);
  /// Serves on threads of its own until Stop; returns at once.
  void Start();
  /// Stops accepting, closes idle connections, lets the requests in progress be answered, and returns
  /// when they have.
  void Stop();

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace Project::Service
