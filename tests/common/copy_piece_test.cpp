#include "common/copy_piece.h"

#include <gtest/gtest.h>

#include <string>

namespace quillbrook {
namespace {

// Every length on both sides of each way of copying: the copy is exact, it ends where the
// returned pointer says, and the bytes around it are left alone.
TEST(CopyPiece, CopiesEveryLengthExactlyAndNothingAround) {
    for (std::size_t n = 0; n <= 80; ++n) {
        std::string source;
        for (std::size_t i = 0; i < n; ++i) source += static_cast<char>('!' + i % 90);
        std::string target(n + 16, '.');
        char* end = copyPiece(target.data() + 8, source);
        EXPECT_EQ(end, target.data() + 8 + n) << n;
        EXPECT_EQ(target, std::string(8, '.') + source + std::string(8, '.')) << n;
    }
}

}  // namespace
}  // namespace quillbrook
