#pragma once
// The usual shape of a "this property changed" event: the property's name.
#include <string>

namespace ps {

struct PropertyChangedEvent {
    std::string propertyName;
};

} // namespace ps
