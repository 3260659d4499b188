#pragma once
// What the HTTP client accepts as a URL, and how a URL is shown in the debug log.

#include <string>
#include <string_view>

namespace frk::net {

// True for a well-formed absolute http:// or https:// URL with a host.
bool isHttpUrl(std::string_view url);

// The URL for a log line: scheme, host, port and path only. User names, passwords, the query and the
// fragment can carry secrets, so they never appear ("?..." stands for a query that was left out).
std::string shownUrl(std::string_view url);

}  // namespace frk::net
