#pragma once
// HttpRequest and HttpResponse: one request as the handlers see it and the answer they fill in, free of
// any HTTP library, so the front end that reads the wire can change without touching a handler.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Project::Service {

struct HttpRequest {
  std::string method;  ///< as sent ("POST"); empty when the request line could not be read
  std::string path;    ///< the target without its query
  std::string body;
  std::string peer;    ///< the address of the connection's other end
  std::vector<std::pair<std::string, std::string>> headers;  ///< in arrival order, repeats kept

  /// Every value of the header name (case-insensitive), in arrival order.
  std::vector<std::string> HeaderValues(std::string_view name) const;
};

struct HttpResponse {
  int status = 200;
  std::string body;
  std::string contentType;
  std::vector<std::pair<std::string, std::string>> headers;  ///< besides the framing ones

  /// Sets the body and its content type.
  void SetBody(std::string text, std::string type) {
    body = std::move(text);
    contentType = std::move(type);
  }
  /// Adds a header.
  void SetHeader(std::string name, std::string value) { headers.emplace_back(std::move(name), std::move(value)); }
};

}  // namespace Project::Service
