// Text from outside (paths, function names, addresses) as it may appear in a log line: control
// characters and bytes that are not UTF-8 are escaped as \xNN and long text is cut, so no request
// can forge a line of its own or break a log reader.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace handhold::backend {

std::string LogSafe(std::string_view text, std::size_t maxBytes = 200);

}  // namespace handhold::backend
