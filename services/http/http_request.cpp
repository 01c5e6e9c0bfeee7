/*
 * Holds one request's answer as HttpClient delivers it: Header and Append are fed while the
 * transfer runs, and Finish ends it by storing status and error before setting done_. The waiter
 * reads the result afterwards, including the Retry-After text, which is kept raw and turned into
 * seconds only when asked.
 */
#include "services/http/http_request.h"

#include <cctype>
#include <charconv>
#include <ctime>

#include "services/http/curl_library.h"
#include "services/http/http_client.h"

namespace Services {

HttpRequest::HttpRequest(std::shared_ptr<HttpClient> client, std::string url)
    : client_(std::move(client)), where_(HttpClient::Redacted(url)) {}

std::shared_ptr<HttpRequest> HttpRequest::Failed(const std::string& url, std::string error) {
  auto request = std::make_shared<HttpRequest>(nullptr, url);
  request->Finish(0, std::move(error));
  return request;
}

HttpRequest::~HttpRequest() {
  if (easy_ && client_) client_->Cancel(*this);
}

void HttpRequest::Finish(long status, std::string error) {
  status_ = status;
  error_ = std::move(error);
  if (!error_.empty()) body_.clear();  // a half-read answer is no answer
  done_ = true;
}

// The limit is tested by subtraction, so no sum can wrap: with a limit of 10 and 7 bytes held, 3
// more are taken and 4 are refused whole.
bool HttpRequest::Append(const char* data, std::size_t size) {
  if (size > limit_ || body_.size() > limit_ - size) {
    overflow_ = true;
    return false;
  }
  body_.append(data, size);
  return true;
}

}  // namespace Services

namespace Services {
namespace {
std::string Trimmed(const std::string& text) {
  std::size_t first = 0, last = text.size();
  while (first < last && std::isspace(static_cast<unsigned char>(text[first]))) ++first;
  while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1]))) --last;
  return text.substr(first, last - first);
}
}  // namespace

// curl hands over one header line per call. The name matches in any letter case, and a later
// Retry-After replaces an earlier one.
void HttpRequest::Header(const char* data, std::size_t size) {
  const std::string line(data, size);
  constexpr const char* kName = "retry-after:";
  constexpr std::size_t kLength = 12;
  if (line.size() < kLength) return;
  for (std::size_t i = 0; i < kLength; ++i)
    if (std::tolower(static_cast<unsigned char>(line[i])) != kName[i]) return;
  retryAfter_ = Trimmed(line.substr(kLength)).substr(0, 64);  // a header of its own size: nothing longer is a date
}

// A whole number counts as seconds, so 120 gives 120.0 and -5 gives nothing; other text is tried
// as a date, and one already past gives 0.
std::optional<double> HttpRequest::retryAfterSeconds() const {
  if (retryAfter_.empty()) return std::nullopt;
  long long seconds = 0;
  const char* end = retryAfter_.data() + retryAfter_.size();
  const auto [stop, error] = std::from_chars(retryAfter_.data(), end, seconds);
  if (error == std::errc() && stop == end) {
    if (seconds < 0) return std::nullopt;
    return static_cast<double>(seconds);
  }
  const CurlLibrary* curl = CurlLibrary::Get();
  const time_t when = curl ? curl->getdate(retryAfter_.c_str(), nullptr) : -1;
  if (when < 0) return std::nullopt;
  const double wait = std::difftime(when, std::time(nullptr));
  return wait > 0 ? wait : 0;
}

}  // namespace Services
