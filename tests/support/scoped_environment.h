#pragma once

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace quillbrook::testing {

// Sets environment variables for one test and puts back what they were when it ends.
class ScopedEnvironment {
  public:
    ScopedEnvironment() = default;
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment() {
        for (const auto& [name, value] : saved_) put(name, value ? value->c_str() : nullptr);
    }

    // Sets name to value, or unsets it for null.
    void set(const std::string& name, const char* value) {
        if (saved_.count(name) == 0) {
            const char* was = std::getenv(name.c_str());
            saved_[name] = was ? std::optional<std::string>(was) : std::nullopt;
        }
        put(name, value);
    }

  private:
    static void put(const std::string& name, const char* value) {
        if (value) {
            setenv(name.c_str(), value, 1);
        } else {
            unsetenv(name.c_str());
        }
    }
    std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace quillbrook::testing
