/*
 * Runs a scripted HTTP server on its own thread while the test thread sets up answers and reads
 * back what arrived. A POST goes through Handle(), which decodes the form, records the request,
 * picks an answer, waits out its delay and then fills in the response. The script, the record and
 * the count share mutex_, and the accessors return copies, so a test can call them while requests
 * are running. The destructor has to wake delayed answers before it joins the thread.
 */
#include "tests/services/http/fake_http_service.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "tests/support/await_listening.h"

namespace TestSupport {

std::string FakeHttpService::Received::Field(const std::string& name) const {
  // An absent field and one sent empty both give ""; Names() tells them apart.
  for (const auto& [k, v] : fields)
    if (k == name) return v;
  return "";
}

std::vector<std::string> FakeHttpService::Received::Names() const {
  std::vector<std::string> out;
  for (const auto& field : fields) out.push_back(field.first);
  return out;
}

FakeHttpService::FakeHttpService() {
  server_.Post(".*", [this](const httplib::Request& q, httplib::Response& r) { Handle(q, r); });
  // One request per connection: a connection kept open by the client would hold up the stop.
  server_.set_keep_alive_max_count(1);
  // Binding comes before the thread starts, so port_ is set by the time Base() or AwaitListening()
  // reads it.
  port_ = server_.bind_to_any_port("127.0.0.1");
  thread_ = std::thread([this] { server_.listen_after_bind(); });
  AwaitListening(server_, port_);
}

FakeHttpService::~FakeHttpService() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock, so a handler cannot test the flag, miss the notification and then sleep
    // out its whole delay while join() waits for it.
    stopped_ = true;
  }
  stopping_.notify_all();
  server_.stop();
  thread_.join();
}

std::string FakeHttpService::Base() const { return "http://127.0.0.1:" + std::to_string(port_); }

void FakeHttpService::Always(const std::string& path, Answer answer) {
  std::lock_guard lock(mutex_);
  always_[path] = std::move(answer);
}

void FakeHttpService::Next(const std::string& path, Answer answer) {
  std::lock_guard lock(mutex_);
  next_[path].push_back(std::move(answer));
}

std::vector<FakeHttpService::Received> FakeHttpService::Requests() const {
  std::lock_guard lock(mutex_);
  return received_;
}

std::vector<FakeHttpService::Received> FakeHttpService::RequestsTo(const std::string& path) const {
  std::vector<Received> out;
  for (Received& r : Requests())
    if (r.path == path) out.push_back(std::move(r));
  return out;
}

int FakeHttpService::Answered() const {
  std::lock_guard lock(mutex_);
  return answered_;
}

std::string FakeHttpService::Decode(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%' && i + 2 < text.size()) {
      // "%2B" gives 0x2B, a '+', which goes straight to the output and is not turned into a space.
      out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string FakeHttpService::DeadBase() {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  // The port stays zero from the initialiser, so the system picks a free one and getsockname()
  // reads it back.
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
  close(s);  // bound, never listened on: connections to it are refused
  return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

void FakeHttpService::RetryAfter(const std::string& path, std::string value) {
  std::lock_guard lock(mutex_);
  retryAfter_[path] = std::move(value);
}

void FakeHttpService::Handle(const httplib::Request& request, httplib::Response& response) {
  Received got{request.path, request.get_header_value("Content-Type"), request.body, {}};
  std::size_t start = 0;
  // Splitting comes before decoding, so an escaped '&' or '=' stays inside its value. "a=1&" gives
  // ("a","1") and then ("",""), because start may equal the size.
  while (!request.body.empty() && start <= request.body.size()) {
    std::size_t end = request.body.find('&', start);
    if (end == std::string::npos) end = request.body.size();
    const std::string pair = request.body.substr(start, end - start);
    const std::size_t eq = pair.find('=');
    // Without a '=' the whole piece is the name and the value is empty.
    got.fields.emplace_back(Decode(pair.substr(0, eq)), eq == std::string::npos ? "" : Decode(pair.substr(eq + 1)));
    start = end + 1;
  }
  Answer answer{404, "{\"error\":\"no such path\"}"};
  std::string retryAfter;
  {
    std::unique_lock lock(mutex_);
    // Recorded before the delay, so a test can see a request that is still waiting for its answer.
    received_.push_back(std::move(got));
    if (auto q = next_.find(request.path); q != next_.end() && !q->second.empty()) {
      answer = q->second.front();
      q->second.pop_front();
    } else if (auto a = always_.find(request.path); a != always_.end()) {
      answer = a->second;
    }
    // The wait releases the mutex, so other requests and the test's calls go on meanwhile.
    if (answer.delaySeconds > 0)
      stopping_.wait_for(lock, std::chrono::duration<double>(answer.delaySeconds), [this] { return stopped_; });
    ++answered_;
    if (auto r = retryAfter_.find(request.path); r != retryAfter_.end()) retryAfter = r->second;
  }
  response.status = answer.status;
  if (!retryAfter.empty()) response.set_header("Retry-After", retryAfter);
  if (!answer.chunked) {
    response.set_content(answer.body, "application/json");
    return;
  }
  // The provider runs after Handle() has returned, so it shares ownership of the body instead of
  // referring to the local answer.
  auto body = std::make_shared<std::string>(answer.body);
  response.set_chunked_content_provider("application/json", [body](std::size_t offset, httplib::DataSink& sink) {
    constexpr std::size_t kPiece = 1024;
    // A body of 4096 bytes goes out at offsets 0, 1024, 2048 and 3072; the call at 4096 ends it.
    if (offset >= body->size()) {
      sink.done();
      return true;
    }
    sink.write(body->data() + offset, std::min(kPiece, body->size() - offset));
    return true;
  });
}

}  // namespace TestSupport
