#pragma once
// CurlLibrary: libcurl, opened the first time the game makes a request instead of when the program
// starts. Linked at start it brought its TLS, Kerberos, LDAP, SSH and RTMP libraries into every start-up
// (a third of the program's libraries), though most sessions send their first request well after the
// first frame. Only the calls the HTTP client makes are looked up.
#include <curl/curl.h>

namespace Services {

/// The libcurl calls the HTTP client uses, looked up in the library once it is open.
class CurlLibrary {
 public:
  /// The library, opened and initialised on the first call; null when it cannot be opened (logged once),
  /// and every request then fails with a reason.
  static const CurlLibrary* Get();

  CURLcode (*global_init)(long flags) = nullptr;
  void (*global_cleanup)() = nullptr;
  curl_version_info_data* (*version_info)(CURLversion) = nullptr;
  CURL* (*easy_init)() = nullptr;
  void (*easy_cleanup)(CURL*) = nullptr;
  CURLcode (*easy_setopt)(CURL*, CURLoption, ...) = nullptr;
  CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...) = nullptr;
  char* (*easy_escape)(CURL*, const char*, int) = nullptr;
  const char* (*easy_strerror)(CURLcode) = nullptr;
  void (*free_text)(void*) = nullptr;  // curl_free
  time_t (*getdate)(const char*, const time_t*) = nullptr;
  curl_slist* (*slist_append)(curl_slist*, const char*) = nullptr;
  CURLM* (*multi_init)() = nullptr;
  CURLMcode (*multi_cleanup)(CURLM*) = nullptr;
  CURLMcode (*multi_add_handle)(CURLM*, CURL*) = nullptr;
  CURLMcode (*multi_remove_handle)(CURLM*, CURL*) = nullptr;
  CURLMcode (*multi_perform)(CURLM*, int*) = nullptr;
  CURLMsg* (*multi_info_read)(CURLM*, int*) = nullptr;

 private:
  CurlLibrary() = default;
  bool Load();
};

}  // namespace Services
