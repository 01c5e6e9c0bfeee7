/*
 * Looks up a header's values by name, comparing lengths first because a string_view need not end
 * in a null byte.
 */
#include "server/http_exchange.h"

#include <strings.h>

namespace Project::Service {

std::vector<std::string> HttpRequest::HeaderValues(std::string_view name) const {
  std::vector<std::string> values;
  for (const auto& [key, value] : headers)
    if (key.size() == name.size() && strncasecmp(key.data(), name.data(), name.size()) == 0) values.push_back(value);
  return values;
}

}  // namespace Project::Service
