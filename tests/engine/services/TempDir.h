/*
 * Ties a scratch folder to one object's lifetime: construction creates it under a random name,
 * destruction deletes it with whatever the test left inside.
 */
#pragma once
// A fresh folder under the system's temporary directory, removed afterwards.
#include <filesystem>
#include <random>
#include <string>

#include <fmt/format.h>

struct TempDir {
    std::filesystem::path path;

    TempDir() {
        std::random_device entropy;
        path = std::filesystem::temp_directory_path() / fmt::format("ombrelux-services-{:08x}{:08x}", entropy(), entropy());
        std::filesystem::create_directories(path);
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code overload reports failure without throwing, which a destructor must not
        // do.
        std::filesystem::remove_all(path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
};
