#include "games/tiles/drop/drop_gravity.h"

#include <gtest/gtest.h>

#include "drop_test_boards.h"

namespace drop {
namespace {

using test::BoardOf;
using test::RowsOf;


}  // namespace
}  // namespace drop
