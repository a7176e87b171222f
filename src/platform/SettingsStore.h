#pragma once
/// Settings kept between runs (the window look, whether every ribbon category shows).
#include <string>

namespace szt {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual int GetInt(const std::string& key, int fallback) const = 0;
    /// Stored at once, so a process that ends abruptly keeps it.
    virtual void SetInt(const std::string& key, int value) = 0;
};

}  // namespace szt
