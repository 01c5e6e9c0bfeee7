/*
 * Speaks to the service through bare socket calls, so a test decides each byte sent and sees how
 * the answer is framed. Fill does all the receiving: it appends to buffer_ and sets ended_ when
 * the stream ends or fails. Read cuts one answer off the front of buffer_ and leaves later bytes
 * for the next call, while ClosedWithin keeps filling until ended_ is set. A failed connect leaves
 * fd_ at -1, which Send and Fill check first.
 */
#include "tests/server/raw_http.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <chrono>

namespace ServiceTesting {

RawHttp::RawHttp(int port, const std::string& from) {
  fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd_ < 0) return;
  sockaddr_in local{};
  local.sin_family = AF_INET;
  inet_pton(AF_INET, from.c_str(), &local.sin_addr);
  sockaddr_in remote{};
  remote.sin_family = AF_INET;
  remote.sin_port = htons(static_cast<uint16_t>(port));
  inet_pton(AF_INET, "127.0.0.1", &remote.sin_addr);
  const int one = 1;
  // Sends small pieces at once instead of letting the kernel merge them, which a test that
  // trickles bytes depends on.
  setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  if (::bind(fd_, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
      ::connect(fd_, reinterpret_cast<sockaddr*>(&remote), sizeof remote) != 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

RawHttp::~RawHttp() {
  if (fd_ >= 0) ::close(fd_);
}

bool RawHttp::Send(const std::string& bytes) {
  size_t sent = 0;
  while (fd_ >= 0 && sent < bytes.size()) {
    // Without MSG_NOSIGNAL, writing to a connection the service has closed would raise SIGPIPE and
    // end the test program.
    const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<size_t>(n);
  }
  return fd_ >= 0;
}

// Reads what is there or comes within seconds; false when nothing more will come.
bool RawHttp::Fill(double seconds) {
  if (fd_ < 0 || ended_) return false;
  pollfd wait{fd_, POLLIN, 0};
  if (::poll(&wait, 1, static_cast<int>(seconds * 1000)) <= 0) return false;
  char chunk[8192];
  const ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
  if (n <= 0) {
    ended_ = true;
    return false;
  }
  buffer_.append(chunk, static_cast<size_t>(n));
  return true;
}

RawAnswer RawHttp::Read(double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  const auto left = [&] { return std::chrono::duration<double>(end - std::chrono::steady_clock::now()).count(); };
  RawAnswer answer;
  size_t head = std::string::npos;
  while ((head = buffer_.find("\r\n\r\n")) == std::string::npos)
    if (left() <= 0 || !Fill(left())) return answer;
  const std::string header = buffer_.substr(0, head);
  size_t lineEnd = header.find("\r\n");
  const std::string statusLine = header.substr(0, lineEnd);
  // In "HTTP/1.1 200" the code starts at offset 9 and ends at 12, the shortest length accepted.
  if (statusLine.size() >= 12) answer.status = std::atoi(statusLine.c_str() + 9);
  while (lineEnd != std::string::npos) {
    const size_t start = lineEnd + 2;
    lineEnd = header.find("\r\n", start);
    const std::string line = header.substr(start, lineEnd == std::string::npos ? std::string::npos : lineEnd - start);
    const size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::string name = line.substr(0, colon);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    answer.headers[name] = line.substr(line.find_first_not_of(' ', colon + 1));
  }
  const size_t length = answer.headers.count("content-length") ? std::stoul(answer.headers["content-length"]) : 0;
  // head + 4 skips the blank line. If time runs out or the stream ends, the body is returned as
  // far as it came.
  while (buffer_.size() < head + 4 + length)
    if (left() <= 0 || !Fill(left())) break;
  answer.body = buffer_.substr(head + 4, length);
  buffer_.erase(0, std::min(buffer_.size(), head + 4 + length));
  return answer;
}

bool RawHttp::ClosedWithin(double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!ended_) {
    const double left = std::chrono::duration<double>(end - std::chrono::steady_clock::now()).count();
    if (left <= 0) return false;
    // Fill returns false both for a timeout and for the end of the stream; only ended_ tells them
    // apart.
    if (!Fill(left) && !ended_) return false;
  }
  return true;
}

}  // namespace ServiceTesting
