#pragma once
// HTTP GET whose body is read as text. Requests never block the caller: the answer arrives on
// the returned request.
#include "platform/services/WebRequest.h"

#include <string>

namespace ps {

class IWebClient {
  public:
    virtual ~IWebClient() = default;
    virtual WebRequestPtr Get(std::string url) = 0;
};

} // namespace ps
