/*
 * Loads a path whose last part is 300 characters, past the usual 255-byte limit on a name,
 * expecting InvalidFilename.
 */
#include <gtest/gtest.h>

#include "history_fixture.h"
#include "io_error.h"
#include "turn_record.h"

namespace {

TEST(LoadTurnRecord, ANameTooLongIsAnInvalidFilename) {
    TempDir dir;
    try {
        LoadTurnRecord((dir.Path() + "/" + std::string(300, 'x')).c_str());
        ADD_FAILURE() << "loaded";
    } catch (const InOutError& error) {
        EXPECT_EQ(error.code, InvalidFilename);
    }
}

}  // namespace
