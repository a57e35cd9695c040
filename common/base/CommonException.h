// Base of the exceptions that the data side raises (only its persistence raises any).
#ifndef COMMON_BASE_COMMONEXCEPTION_H
#define COMMON_BASE_COMMONEXCEPTION_H

#include <exception>
#include <string>

namespace Quorix
{
namespace Common
{

// Carries its own copy of the message; thrown by value, caught by reference.
class CommonException : public std::exception
{
public:
    explicit CommonException(const std::string& message) : m_message(message) {}

    const char* what() const noexcept override { return m_message.c_str(); }

private:
    std::string m_message; // the text answered by what()
};

} // namespace Common
} // namespace Quorix

#endif // COMMON_BASE_COMMONEXCEPTION_H
