/*
 * Creates a randomly named folder under the system's temporary directory and deletes it with its
 * contents when the object goes.
 */
#pragma once
// A fresh, empty home folder per test, removed afterwards.
#include <filesystem>
#include <random>
#include <string>

namespace talmaro::test {

class TestHome {
public:
    TestHome() {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() /
                ("talmaro-test-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(path_);
    }
    ~TestHome() {
        // The overload with an error code does not throw, which a destructor must not do.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would delete the same folder while the other object still uses it.
    TestHome(const TestHome&) = delete;
    TestHome& operator=(const TestHome&) = delete;
    std::string path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

}  // namespace talmaro::test
