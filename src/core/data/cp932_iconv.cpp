// SPDX-License-Identifier: GPL-3.0-or-later
#include "cp932_conversion.h"

#include "program_error.h"

#include <cerrno>
#include <iconv.h>

namespace cp932::conversion {
namespace {

// One open converter per direction and thread; iconv descriptors carry state.
class Converter {
public:
    // A failed iconv_open gives -1 rather than an exception; convert tests for it at each call,
    // and the destructor must not close it.
    Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
    ~Converter()
    {
        if (handle_ != reinterpret_cast<iconv_t>(-1))
            iconv_close(handle_);
    }
    // A copy would close the same descriptor a second time.
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    size_t convert(std::string_view input, std::string& out)
    {
        if (handle_ == reinterpret_cast<iconv_t>(-1))
            throw ToolkitError("文字コード変換 (CP932) が使えません");
        // Puts the descriptor back into its initial state, since the call before may have stopped
        // in the middle of a text.
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        char buffer[4096];
        size_t pos = 0;
        while (pos < input.size()) {
            char* in = const_cast<char*>(input.data() + pos);
            size_t inLeft = input.size() - pos;
            char* outPtr = buffer;
            size_t outLeft = sizeof buffer;
            const size_t rc = iconv(handle_, &in, &inLeft, &outPtr, &outLeft);
            // Saved at once, because the append below may allocate and change errno.
            const int err = errno;
            out.append(buffer, static_cast<size_t>(outPtr - buffer));
            pos = static_cast<size_t>(in - input.data());
            // E2BIG only means that the buffer is full: its content is already in out, and the
            // loop goes on from pos. Any other error ends the work with pos at the sequence that
            // failed.
            if (rc == static_cast<size_t>(-1) && err != E2BIG)
                break;
        }
        return pos;
    }

private:
    iconv_t handle_;
};

} // namespace

size_t toUtf8(std::string_view input, std::string& out)
{
    thread_local Converter decoder("UTF-8", "CP932");
    return decoder.convert(input, out);
}

size_t fromUtf8(std::string_view input, std::string& out)
{
    thread_local Converter encoder("CP932", "UTF-8");
    return encoder.convert(input, out);
}

} // namespace cp932::conversion
