/*
 * Holds one request's result, which the client fills through Append and Finish, and cancels the
 * transfer if destroyed early.
 */
#include "services/http/http_request.h"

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

bool HttpRequest::Append(const char* data, std::size_t size) {
  // The first test keeps the subtraction from wrapping below zero. With a limit of 10 and 6 bytes
  // held, 4 more fit and 5 are refused.
  if (size > limit_ || body_.size() > limit_ - size) {
    overflow_ = true;
    return false;
  }
  body_.append(data, size);
  return true;
}

}  // namespace Services
