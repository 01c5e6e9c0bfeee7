#include "server/http_front_end.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <chrono>
#include <condition_variable>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <strings.h>

namespace Project::Service {
namespace {

namespace beast = boost::beast;
namespace http = beast::http;
namespace net = boost::asio;
using tcp = net::ip::tcp;

std::chrono::steady_clock::duration Seconds(double seconds) {
  return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
}

// The status a request that could not be read is answered with.
int StatusOf(const beast::error_code& error) {
  if (error == beast::error::timeout) return 408;
  if (error == http::error::header_limit) return 431;
  if (error == http::error::body_limit) return 413;
  return 400;
}

// A Transfer-Encoding other than plain chunked would be read as no body here and as one by others.
bool UnreadableCoding(const HttpRequest& request) {
  for (const std::string& coding : request.HeaderValues("Transfer-Encoding"))
    if (strcasecmp(coding.c_str(), "chunked") != 0) return true;
  return false;
}

}  // namespace

class HttpFrontEnd::Impl {
 public:
  class Session;

  Impl(const HttpLimits& limits, ErrorBody errorBody, AccessLog accessLog)
      : limits_(limits),
        errorBody_(std::move(errorBody)),
        accessLog_(std::move(accessLog)),
        contexts_(MakeContexts(limits.threads)),
        acceptor_(*contexts_.front()),
        acceptPause_(*contexts_.front()),
        waiting_(static_cast<std::size_t>(std::max(1, limits.waitingThreads))) {}

  void Route(const std::string& path, const std::string& method, Handler handler, Waits waits) {
    routes_[path][method] = Routed{std::move(handler), waits};
  }
  int Bind(const std::string& address, int port);
  void Start();
  void Stop();

  // The handler's answer, or the front end's own for an unknown path or method or a handler that threw.
  void Answer(const HttpRequest& request, HttpResponse& response) const;
  // True when the request goes to a handler that may wait on the disk.
  bool MayWait(const HttpRequest& request) const;
  net::thread_pool& Waiting() { return waiting_; }
  void Fail(HttpResponse& response, int status) const {
    response.status = status;
    errorBody_(response);
  }
  void Log(const HttpRequest& request, const HttpResponse& response) const { accessLog_(request, response); }
  const HttpLimits& Limits() const { return limits_; }
  bool Stopping() {
    std::lock_guard lock(mutex_);
    return stopping_;
  }
  void Closed(Session* session, const std::string& peer);

 private:
  void Accept();
  void Admit(tcp::socket socket);

  HttpLimits limits_;
  ErrorBody errorBody_;
  AccessLog accessLog_;
  struct Routed {
    Handler handler;
    Waits waits = Waits::Never;
  };
  std::map<std::string, std::map<std::string, Routed>> routes_;
  // One event loop per thread: the threads share no queue, and a connection stays on the loop it got.
  static std::vector<std::unique_ptr<net::io_context>> MakeContexts(int threads) {
    std::vector<std::unique_ptr<net::io_context>> contexts;
    for (int i = 0; i < std::max(1, threads); ++i) contexts.push_back(std::make_unique<net::io_context>(1));
    return contexts;
  }
  std::vector<std::unique_ptr<net::io_context>> contexts_;
  std::size_t nextContext_ = 0;
  tcp::acceptor acceptor_;
  net::steady_timer acceptPause_;
  std::vector<net::executor_work_guard<net::io_context::executor_type>> running_;
  std::vector<std::thread> threads_;
  std::mutex mutex_;  // guards what follows
  std::condition_variable allClosed_;
  bool stopping_ = false;
  int open_ = 0;
  std::map<std::string, int> openPerAddress_;
  std::map<Session*, std::weak_ptr<Session>> sessions_;
  net::thread_pool waiting_;  // runs the handlers that wait on the disk
};

// One connection: waits for a request, reads it under a deadline, answers it, and again while kept alive.
// Everything it does runs on the one thread of its event loop.
class HttpFrontEnd::Impl::Session : public std::enable_shared_from_this<Session> {
 public:
  Session(Impl& owner, tcp::socket socket, std::string peer)
      : owner_(owner), stream_(std::move(socket)), peer_(std::move(peer)) {}
  ~Session() { owner_.Closed(this, peer_); }

  void Begin() {
    net::post(stream_.get_executor(), [self = shared_from_this()] { self->WaitForRequest(); });
  }
  // On stop: a connection between requests or still receiving one is closed; one being answered ends after.
  void Shutdown() {
    net::post(stream_.get_executor(), [self = shared_from_this()] {
      if (!self->answering_) self->stream_.socket().close();
    });
  }

 private:
  void WaitForRequest() {
    answering_ = false;
    if (owner_.Stopping()) return Close();
    if (buffer_.size() > 0) return ReadHeader();  // the next request is already here
    stream_.expires_after(Seconds(owner_.Limits().idleSeconds));
    stream_.async_read_some(buffer_.prepare(1024), [self = shared_from_this()](beast::error_code error, std::size_t n) {
      self->buffer_.commit(n);
      if (error) return self->Close();  // gone, or silent too long: nothing to answer
      self->ReadHeader();
    });
  }

  void ReadHeader() {
    request_ = HttpRequest();
    request_.peer = peer_;
    parser_.emplace();
    parser_->header_limit(static_cast<std::uint32_t>(owner_.Limits().headerBytes));
    parser_->body_limit(owner_.Limits().bodyBytes);
    stream_.expires_after(Seconds(owner_.Limits().requestSeconds));
    http::async_read_header(stream_, buffer_, *parser_,
                            [self = shared_from_this()](beast::error_code error, std::size_t) {
                              self->TakeHeader();
                              if (error) return self->Refuse(StatusOf(error));
                              self->ReadBody();
                            });
  }

  // Whatever of the request line and headers arrived, for the handler or the log.
  void TakeHeader() {
    const auto& header = parser_->get();
    request_.method = std::string(header.method_string());
    const std::string target(header.target());
    request_.path = target.substr(0, target.find('?'));
    for (const auto& field : header) request_.headers.emplace_back(field.name_string(), field.value());
  }

  void ReadBody() {
    if (UnreadableCoding(request_)) return Refuse(400);
    if (parser_->is_done()) return Dispatch();
    const auto expect = parser_->get()[http::field::expect];
    if (beast::iequals(expect, "100-continue")) {
      static const std::string kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
      return net::async_write(stream_, net::buffer(kContinue),
                              [self = shared_from_this()](beast::error_code error, std::size_t) {
                                if (error) return self->Close();
                                self->ReadRest();
                              });
    }
    ReadRest();
  }

  void ReadRest() {
    http::async_read(stream_, buffer_, *parser_, [self = shared_from_this()](beast::error_code error, std::size_t) {
      if (error) return self->Refuse(StatusOf(error));
      self->Dispatch();
    });
  }

  void Dispatch() {
    answering_ = true;
    request_.body = parser_->release().body();
    const bool keepAlive = parser_->keep_alive();
    if (!owner_.MayWait(request_)) {
      HttpResponse response;
      owner_.Answer(request_, response);
      return Send(response, keepAlive && !owner_.Stopping());
    }
    // Nothing else of this connection runs meanwhile: it reads no further until the answer has gone.
    net::post(owner_.Waiting(), [self = shared_from_this(), keepAlive] {
      auto response = std::make_shared<HttpResponse>();
      self->owner_.Answer(self->request_, *response);
      net::post(self->stream_.get_executor(), [self, response, keepAlive] {
        self->Send(*response, keepAlive && !self->owner_.Stopping());
      });
    });
  }

  // A request that could not be read: answered and logged, then the connection is closed, since where
  // its next request would start is unknown.
  void Refuse(int status) {
    answering_ = true;
    HttpResponse response;
    owner_.Fail(response, status);
    Send(response, false);
  }

  void Send(const HttpResponse& response, bool keepAlive) {
    owner_.Log(request_, response);
    auto message = std::make_shared<http::response<http::string_body>>();
    message->version(11);
    message->result(static_cast<unsigned>(response.status));
    if (!response.contentType.empty()) message->set(http::field::content_type, response.contentType);
    for (const auto& [name, value] : response.headers) message->insert(name, value);
    message->body() = response.body;
    message->keep_alive(keepAlive);
    message->prepare_payload();
    stream_.expires_after(Seconds(owner_.Limits().requestSeconds));
    http::async_write(stream_, *message,
                      [self = shared_from_this(), message, keepAlive](beast::error_code error, std::size_t) {
                        if (error) return self->stream_.socket().close();
                        if (!keepAlive) return self->Close();
                        self->WaitForRequest();
                      });
  }

  // Ends the sending side and reads what the client still sends for a moment, so that closing with
  // unread bytes does not reset the connection before the client has read the answer.
  void Close() {
    beast::error_code ignored;
    stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
    stream_.expires_after(std::chrono::seconds(1));
    Drain();
  }
  void Drain() {
    stream_.async_read_some(net::buffer(drain_), [self = shared_from_this()](beast::error_code error, std::size_t n) {
      self->drained_ += n;
      if (error || self->drained_ > (1u << 20)) return self->stream_.socket().close();
      self->Drain();
    });
  }

  Impl& owner_;
  beast::tcp_stream stream_;
  std::string peer_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  HttpRequest request_;
  bool answering_ = false;
  char drain_[4096];
  std::size_t drained_ = 0;
};

void HttpFrontEnd::Impl::Answer(const HttpRequest& request, HttpResponse& response) const {
  const auto route = routes_.find(request.path);
  if (route == routes_.end()) return Fail(response, 404);
  const auto handler = route->second.find(request.method);
  if (handler == route->second.end()) {
    Fail(response, 405);
    std::string allow;
    for (const auto& [method, unused] : route->second) allow += (allow.empty() ? "" : ", ") + method;
    response.SetHeader("Allow", allow);
    return;
  }
  try {
    handler->second.handler(request, response);
  } catch (const std::exception&) {
    response = HttpResponse();
    Fail(response, 500);
  }
}

bool HttpFrontEnd::Impl::MayWait(const HttpRequest& request) const {
  const auto route = routes_.find(request.path);
  if (route == routes_.end()) return false;
  const auto handler = route->second.find(request.method);
  return handler != route->second.end() && handler->second.waits == Waits::OnDisk;
}

int HttpFrontEnd::Impl::Bind(const std::string& address, int port) {
  beast::error_code error;
  const net::ip::address ip = net::ip::make_address(address, error);
  if (error || port < 0 || port > 65535) return -1;
  const tcp::endpoint endpoint(ip, static_cast<unsigned short>(port));
  acceptor_.open(endpoint.protocol(), error);
  if (!error) acceptor_.set_option(net::socket_base::reuse_address(true), error);
  if (!error) acceptor_.bind(endpoint, error);
  if (!error) acceptor_.listen(net::socket_base::max_listen_connections, error);
  if (error) {
    acceptor_.close(error);
    return -1;
  }
  return acceptor_.local_endpoint().port();
}

void HttpFrontEnd::Impl::Start() {
  if (!acceptor_.is_open() || !threads_.empty()) return;
  for (auto& context : contexts_) running_.push_back(net::make_work_guard(*context));
  Accept();
  for (auto& context : contexts_) threads_.emplace_back([&io = *context] { io.run(); });
}

void HttpFrontEnd::Impl::Accept() {
  net::io_context& loop = *contexts_[nextContext_++ % contexts_.size()];
  acceptor_.async_accept(loop, [this](beast::error_code error, tcp::socket socket) {
    if (!acceptor_.is_open()) return;
    if (!error) {
      Admit(std::move(socket));
      return Accept();
    }
    // Out of descriptors, most likely: try again shortly rather than spin.
    acceptPause_.expires_after(std::chrono::milliseconds(50));
    acceptPause_.async_wait([this](beast::error_code) {
      if (acceptor_.is_open()) Accept();
    });
  });
}

void HttpFrontEnd::Impl::Admit(tcp::socket socket) {
  beast::error_code error;
  const tcp::endpoint remote = socket.remote_endpoint(error);
  if (error) return;
  const std::string peer = remote.address().to_string();
  socket.set_option(tcp::no_delay(true), error);
  std::shared_ptr<Session> session;
  {
    std::lock_guard lock(mutex_);
    int& fromPeer = openPerAddress_[peer];
    // Over a cap the connection is closed unread: one address cannot take the room of the others.
    if (stopping_ || open_ >= limits_.connections || fromPeer >= limits_.connectionsPerAddress) {
      if (fromPeer == 0) openPerAddress_.erase(peer);
      return;
    }
    ++open_;
    ++fromPeer;
    session = std::make_shared<Session>(*this, std::move(socket), peer);
    sessions_[session.get()] = session;
  }
  session->Begin();
}

void HttpFrontEnd::Impl::Closed(Session* session, const std::string& peer) {
  std::lock_guard lock(mutex_);
  sessions_.erase(session);
  if (--openPerAddress_[peer] <= 0) openPerAddress_.erase(peer);
  if (--open_ == 0) allClosed_.notify_all();
}

void HttpFrontEnd::Impl::Stop() {
  if (threads_.empty()) return;
  net::post(*contexts_.front(), [this] {
    beast::error_code ignored;
    acceptor_.close(ignored);
    acceptPause_.cancel();
  });
  // Held outside the lock: the last hold on a session may be this one, and its end takes the lock.
  std::vector<std::shared_ptr<Session>> open;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    for (auto& [unused, weak] : sessions_)
      if (auto session = weak.lock()) open.push_back(std::move(session));
  }
  for (const auto& session : open) session->Shutdown();
  open.clear();
  // The threads run until the last connection has ended, so no session outlives the front end.
  {
    std::unique_lock lock(mutex_);
    allClosed_.wait(lock, [this] { return open_ == 0; });
  }
  running_.clear();
  for (std::thread& thread : threads_) thread.join();
  threads_.clear();
  waiting_.join();  // idle by now: every waiting handler's connection has ended
}

HttpFrontEnd::HttpFrontEnd(const HttpLimits& limits, ErrorBody errorBody, AccessLog accessLog)
    : impl_(std::make_unique<Impl>(limits, std::move(errorBody), std::move(accessLog))) {}

HttpFrontEnd::~HttpFrontEnd() { Stop(); }

void HttpFrontEnd::Route(const std::string& path, const std::string& method, Handler handler, Waits waits) {
  impl_->Route(path, method, std::move(handler), waits);
}
int HttpFrontEnd::Bind(const std::string& address, int port) { return impl_->Bind(address, port); }
void HttpFrontEnd::Start() { impl_->Start(); }
void HttpFrontEnd::Stop() { impl_->Stop(); }

}  // namespace Project::Service
