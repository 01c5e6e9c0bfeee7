/*
 * Sends form posts over one shared curl multi handle and reports each outcome in an HttpRequest.
 * PostForm encodes the fields, sets up an easy handle that points back to the request, adds it to
 * the multi handle and queues a poll. Poll lets curl move data, with WriteAnswer and ReadHeader
 * filling the request, then frees each finished handle and calls Finish. Cancel is the other way
 * out, for a request that dies early. Both lower inFlight_, which decides whether another poll is
 * queued.
 */
#include "services/http/http_client.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/main_thread_dispatcher.h"
#include "services/http/curl_library.h"

namespace Services {
namespace {
// Rounds up, so 0.0004 s becomes 1 ms and not the 0 that would lift the limit; the negated test
// also sends NaN to 1. The cap of one day, 86400000 ms, fits even a 32-bit long.
long Milliseconds(double seconds) {
  if (!(seconds > 0)) return 1;  // zero means "no limit" to curl: a request always has one
  return static_cast<long>(std::min(std::ceil(seconds * 1000), 24.0 * 3600 * 1000));
}

std::string Escape(const CurlLibrary& curl, CURL* easy, const std::string& text) {
  char* escaped = curl.easy_escape(easy, text.data(), static_cast<int>(text.size()));
  std::string out = escaped ? escaped : "";
  curl.free_text(escaped);
  return out;
}

// The headers of every form post: the form's type, and no "Expect: 100-continue" round trip.
curl_slist* FormHeaders(const CurlLibrary& curl) {
  // curl keeps only the pointer to a header list, so the list must outlive the transfers that use
  // it. It is built once, on the first call, and then shared by all requests.
  static curl_slist* headers = [&curl] {
    curl_slist* list = curl.slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded");
    return curl.slist_append(list, "Expect:");
  }();
  return headers;
}
}  // namespace

std::size_t HttpClient::WriteAnswer(char* data, std::size_t size, std::size_t count, void* request) {
  // Returning fewer bytes than were handed in makes curl fail the transfer with a write error;
  // Append has by then set overflow_, from which Poll words the real reason.
  const std::size_t bytes = size * count;
  return static_cast<HttpRequest*>(request)->Append(data, bytes) ? bytes : 0;  // 0 stops the transfer
}

std::size_t HttpClient::ReadHeader(char* data, std::size_t size, std::size_t count, void* request) {
  static_cast<HttpRequest*>(request)->Header(data, size * count);
  return size * count;
}

HttpClient& HttpClient::Instance() {
  // Shared with every request, so a request that outlives the program's own reference still finds it.
  static const std::shared_ptr<HttpClient> client(new HttpClient);
  return *client;
}

HttpClient::HttpClient() : curl_(CurlLibrary::Get()) {
  if (!curl_) return;
  curl_->global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_->multi_init();
  const curl_version_info_data* info = curl_->version_info(CURLVERSION_NOW);
  if (!(info->features & CURL_VERSION_ASYNCHDNS))
    Engine::LogError("HTTP: this libcurl resolves names synchronously; a slow name server can stall frames");
}

HttpClient::~HttpClient() {
  if (!curl_) return;
  curl_->multi_cleanup(static_cast<CURLM*>(multi_));
  curl_->global_cleanup();
}

std::string HttpClient::EncodeForm(const std::vector<FormField>& fields) {
  const CurlLibrary* curl = CurlLibrary::Get();
  if (!curl) return "";  // nothing can be sent anyway
  CURL* easy = curl->easy_init();
  std::string body;
  // For example, the pairs (a, "x y") and (b, "1&2") give a=x%20y&b=1%262: only the separators
  // added here stay bare.
  for (const auto& [name, value] : fields) {
    if (!body.empty()) body += '&';
    body += Escape(*curl, easy, name) + '=' + Escape(*curl, easy, value);
  }
  curl->easy_cleanup(easy);
  return body;
}

// Cuts the query and fragment first, then erases up to the last '@' before the first slash, so an
// '@' in the path is kept: u:p@h/x@y?k=v becomes h/x@y.
std::string HttpClient::Redacted(const std::string& url) {
  std::string out = url.substr(0, url.find_first_of("?#"));
  const std::size_t scheme = out.find("://");
  const std::size_t hostStart = scheme == std::string::npos ? 0 : scheme + 3;
  const std::size_t hostEnd = out.find('/', hostStart);
  const std::size_t at = out.rfind('@', hostEnd == std::string::npos ? out.size() : hostEnd);
  if (at != std::string::npos && at >= hostStart) out.erase(hostStart, at + 1 - hostStart);
  return out;
}

std::shared_ptr<HttpRequest> HttpClient::PostForm(const std::string& url, const std::vector<FormField>& fields,
                                                  const HttpOptions& options) {
  auto request = std::make_shared<HttpRequest>(shared_from_this(), url);
  request->limit_ = options.maxAnswerBytes;
  if (!curl_) {
    request->Finish(0, "the network library could not be opened");
    return request;
  }
  CURL* easy = static_cast<CURL*>(ConfigureTransfer(*request, url, EncodeForm(fields), options));
  if (!easy) {
    request->Finish(0, "the request could not be set up");
    return request;
  }
  if (curl_->multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
    curl_->easy_cleanup(easy);
    request->Finish(0, "the request could not be started");
    return request;
  }
  // Set only once the multi handle has accepted the transfer: a non-null easy_ makes the
  // destructor call Cancel, which removes the handle and lowers the count raised here.
  request->easy_ = easy;
  ++inFlight_;
  SchedulePoll();
  return request;
}

void* HttpClient::ConfigureTransfer(HttpRequest& request, const std::string& url, const std::string& body,
                                    const HttpOptions& options) {
  CURL* easy = curl_->easy_init();
  if (!easy) return nullptr;
  request.errorText_ = std::make_unique<char[]>(CURL_ERROR_SIZE);
  request.errorText_[0] = '\0';
  bool set = curl_->easy_setopt(easy, CURLOPT_URL, url.c_str()) == CURLE_OK &&
             curl_->easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
  if (!set) {
    curl_->easy_cleanup(easy);
    return nullptr;
  }
  // curl keeps raw pointers to the request and its error buffer, so neither may move or be freed
  // while the handle lives.
  curl_->easy_setopt(easy, CURLOPT_PRIVATE, &request);
  curl_->easy_setopt(easy, CURLOPT_ERRORBUFFER, request.errorText_.get());
  // No signals (a timeout must not raise SIGALRM in a game), no redirects, TLS checked both ways.
  curl_->easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_->easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl_->easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_->easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
#if LIBCURL_VERSION_NUM >= 0x075700
  curl_->easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // a cancelled name lookup is left to finish on its own
#endif
  curl_->easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(options.timeoutSeconds));
  curl_->easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(options.connectTimeoutSeconds));
  // Stops an answer whose announced length is too large; Append counts the bytes of one that
  // announces none.
  curl_->easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxAnswerBytes));
  curl_->easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteAnswer);
  curl_->easy_setopt(easy, CURLOPT_WRITEDATA, &request);
  curl_->easy_setopt(easy, CURLOPT_HEADERFUNCTION, &ReadHeader);
  curl_->easy_setopt(easy, CURLOPT_HEADERDATA, &request);
  curl_->easy_setopt(easy, CURLOPT_HTTPHEADER, FormHeaders(*curl_));
  // The size has to come before COPYPOSTFIELDS, which copies that many bytes at once. The copy is
  // needed because body is a temporary that ends with the call in PostForm.
  curl_->easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  curl_->easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
  return easy;
}

void HttpClient::SchedulePoll() {
  if (pollQueued_ || inFlight_ == 0) return;
  pollQueued_ = true;
  // Posted from within a frame's drain it runs in the next frame's: one poll a frame.
  Engine::MainThreadDispatcher::Post([weak = weak_from_this()] {
    std::shared_ptr<HttpClient> client = weak.lock();
    if (!client) return;
    // Cleared before SchedulePoll below, which would otherwise return early and end the polling.
    client->pollQueued_ = false;
    client->Poll();
    client->SchedulePoll();
  });
}

void HttpClient::Poll() {
  if (!curl_) return;
  CURLM* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  curl_->multi_perform(multi, &running);
  int left = 0;
  while (CURLMsg* message = curl_->multi_info_read(multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    CURL* easy = message->easy_handle;
    // The message is valid only until the handle is removed, so its fields are copied out first;
    // the getinfo calls likewise come before the cleanup.
    const CURLcode result = message->data.result;
    HttpRequest* request = nullptr;
    long status = 0;
    curl_->easy_getinfo(easy, CURLINFO_PRIVATE, &request);
    curl_->easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    curl_->multi_remove_handle(multi, easy);
    curl_->easy_cleanup(easy);
    --inFlight_;
    if (!request) continue;
    // Must be null from here on, or the request's destructor would cancel a handle already freed.
    request->easy_ = nullptr;
    std::string error;
    // Tested first because a stopped write comes back as a general write error, whose text would
    // hide the limit.
    if (request->overflow_ || result == CURLE_FILESIZE_EXCEEDED)
      error = "the answer is longer than " + std::to_string(request->limit_) + " bytes";
    else if (result != CURLE_OK)
      error = request->errorText_[0] ? request->errorText_.get() : curl_->easy_strerror(result);
    else if (status >= 400)
      error = "HTTP " + std::to_string(status);
    else if (status <= 0)
      error = "no HTTP answer";
    request->errorText_.reset();
    request->Finish(status, std::move(error));
  }
}

// Called by ~HttpRequest while easy_ is set. The error buffer is still alive then, and no Finish
// follows, since nobody is left to read the result.
void HttpClient::Cancel(HttpRequest& request) {
  CURL* easy = static_cast<CURL*>(request.easy_);
  curl_->multi_remove_handle(static_cast<CURLM*>(multi_), easy);
  curl_->easy_cleanup(easy);
  request.easy_ = nullptr;
  --inFlight_;
}

}  // namespace Services
