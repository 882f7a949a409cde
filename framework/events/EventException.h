#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace EventUtil {

// Raised to the caller when a listener or a trigger does not match the signature bound to a name.
class EventException : public std::runtime_error {
public:
    explicit EventException(const std::string& message) : std::runtime_error(message) {}
    EventException(const std::string& message, std::exception_ptr inner)
        : std::runtime_error(message), m_Inner(std::move(inner)) {}
    const std::exception_ptr& Inner() const { return m_Inner; }

private:
    std::exception_ptr m_Inner;
};

}  // namespace EventUtil
