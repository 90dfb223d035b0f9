#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

/// Digests are 32 lower-case hexadecimal digits. Any thread may use its own.
class Md5 {
public:
    Md5();

    void Append(std::string_view bytes);
    std::string Finish();

    static std::string Of(std::string_view bytes);
    static std::string OfFile(const std::string& path);

private:
    std::unique_ptr<void, void (*)(void*)> context;
};

}  // namespace Engine
