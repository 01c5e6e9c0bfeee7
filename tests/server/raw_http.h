#pragma once
// RawHttp: one TCP connection to the service that sends exactly the bytes a test gives (broken framing,
// a trickle, a flood) from a chosen loopback address, and reads one answer with a bound on the wait.
#include <map>
#include <string>

namespace ServiceTesting {

/// An answer as read off the wire; status 0 when none came.
struct RawAnswer {
  int status = 0;
  std::map<std::string, std::string> headers;  ///< names in lower case
  std::string body;
};

class RawHttp {
 public:
  /// Connects to port on 127.0.0.1 from the address from (any 127.x.y.z is this machine).
  RawHttp(int port, const std::string& from = "127.0.0.1");
  ~RawHttp();
  RawHttp(const RawHttp&) = delete;
  RawHttp& operator=(const RawHttp&) = delete;

  bool Connected() const { return fd_ >= 0; }
  /// Sends bytes; false once the service has closed or reset the connection.
  bool Send(const std::string& bytes);
  /// Reads one answer (its body by Content-Length), waiting at most seconds in all.
  RawAnswer Read(double seconds);
  /// True when the service closed the connection (reading gives its end) within seconds.
  bool ClosedWithin(double seconds);

 private:
  bool Fill(double seconds);
  int fd_ = -1;
  std::string buffer_;
  bool ended_ = false;
};

}  // namespace ServiceTesting
