/*
 * Checks that files in the data folder are replaced whole or not at all, that damaged ones are
 * kept, and that one writer at a time holds the folder. Failures are injected at named steps of a
 * write through the shared faults. The tests then read the folder back to see what was left.
 */
#include "platform/storage/data_folder.h"

#include <gmock/gmock.h>

#include "engine/core/enum_names.h"
#include "support/temporary_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

class DataFolderTest : public testing::Test {
 protected:
  // Neither folder of this path exists at first, so opening has to create both. The faults may be
  // changed after opening and still take effect.
  DataFolder Open(DataFolder::Access access = DataFolder::Access::Exclusive) {
    return {home.Path() / "made" / "on demand", access, faults};
  }

  test::TemporaryFolder home;
  Faults faults;
};

TEST_F(DataFolderTest, AFailureAtAnyStepLeavesAWholeFileAndNoLitter) {
  DataFolder folder = Open();
  for (const FileStep failing : {FileStep::Create, FileStep::Write, FileStep::Sync,
                                 FileStep::Rename, FileStep::SyncFolder}) {
    SCOPED_TRACE(engine::EnumName(failing));
    // Lifts the fault of the previous round, or the old text could not be written.
    faults = {};
    folder.Write("save", "the old text");
    faults.file = [&](FileStep step, std::string_view) { return step == failing; };

    EXPECT_THAT([&] { folder.Write("save", "the new text"); },
                ThrowsMessage<FileError>(HasSubstr("save")));

    // Syncing the folder comes after the rename, so the new text is already in place although
    // Write throws. At the earlier steps the old file is still untouched.
    EXPECT_EQ(folder.Read("save"),
              failing == FileStep::SyncFolder ? "the new text" : "the old text");
    // The save alone: a temporary file left behind would make it two.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
  }
}

TEST_F(DataFolderTest, AnUnreadableFileIsNotTakenForAMissingOne) {
  DataFolder folder = Open();
  EXPECT_EQ(folder.Read("save"), std::nullopt);
  // A folder in the file's place exists but can't be read as a file. Were that reported as
  // missing, a caller could start afresh over data that is still there.
  fs::create_directory(folder.PathOf("save"));
  EXPECT_THROW(folder.Read("save"), FileError);
}

TEST_F(DataFolderTest, SettingAsideKeepsEarlierDamagedFiles) {
  DataFolder folder = Open();
  folder.Write("save", "first");
  const std::string first = folder.SetAside("save");
  folder.Write("save", "second");
  const std::string second = folder.SetAside("save");
  EXPECT_EQ(folder.Read(first), "first");
  EXPECT_EQ(folder.Read(second), "second");
  EXPECT_FALSE(folder.Exists("save"));
}

TEST_F(DataFolderTest, OnlyOneCopyMayWriteAtATime) {
  {
    DataFolder first = Open();
    first.Write("save", "mine");
    EXPECT_THAT([&] { Open(); }, ThrowsMessage<FileError>(HasSubstr("already running")));

    DataFolder reader = Open(DataFolder::Access::ReadOnly);
    // With read-only access, writing and setting aside do nothing and don't throw, so the first
    // copy's file stays.
    reader.Write("save", "theirs");
    reader.SetAside("save");
    EXPECT_EQ(reader.Read("save"), "mine");
  }
  // The first copy is gone with its scope, and its hold on the folder with it.
  EXPECT_NO_THROW(Open());
}

}  // namespace
}  // namespace platform
