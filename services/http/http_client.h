#pragma once
// HttpClient: the game's HTTP client, on libcurl's multi interface. Apart from opening libcurl when the
// client is first made (CurlLibrary: a few milliseconds, once), nothing it does blocks a frame: names
// are resolved on curl's own threads, and the transfers advance by one non-blocking curl_multi_perform
// a frame. That poll rides on the main-thread dispatcher, which the runtime drains at
// the start of every frame: while requests are in flight the client keeps one poll queued there, so it
// runs once per frame; with none in flight nothing is queued and an idle game costs what it did.
//
// Every request verifies TLS peers and host names, follows no redirect, speaks only http and https, and
// has its own limits (HttpOptions). Request bodies are never logged: they may carry secrets.
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "services/http/http_options.h"
#include "services/http/http_request.h"

namespace Services {

class CurlLibrary;

/// One form field: name and text value.
using FormField = std::pair<std::string, std::string>;

/// The process's HTTP client (main thread only).
class HttpClient : public std::enable_shared_from_this<HttpClient> {
 public:
  /// The client, made on first use.
  static HttpClient& Instance();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  /// Starts a POST of the fields as an URL-encoded form, in the order given; the answer arrives in the
  /// frames that follow. A request that cannot even start comes back already done, with its error.
  std::shared_ptr<HttpRequest> PostForm(const std::string& url, const std::vector<FormField>& fields,
                                        const HttpOptions& options);
  /// Advances every transfer once and finishes those that are over (the per-frame poll).
  void Poll();
  /// Requests in flight.
  std::size_t InFlight() const { return inFlight_; }

  /// "name=value&..." with both sides percent-encoded, in the given order.
  static std::string EncodeForm(const std::vector<FormField>& fields);
  /// The address without credentials, query or fragment: what a log line may show.
  static std::string Redacted(const std::string& url);

 private:
  friend class HttpRequest;
  HttpClient();
  void Cancel(HttpRequest& request);
  void SchedulePoll();
  static std::size_t WriteAnswer(char* data, std::size_t size, std::size_t count, void* request);
  static std::size_t ReadHeader(char* data, std::size_t size, std::size_t count, void* request);
  void* ConfigureTransfer(HttpRequest& request, const std::string& url, const std::string& body,
                          const HttpOptions& options);

  const CurlLibrary* curl_;  // null when the library could not be opened: every request fails
  void* multi_ = nullptr;
  std::size_t inFlight_ = 0;
  bool pollQueued_ = false;
};

}  // namespace Services
