/*
 * RunTVDoIt is driven on the run-page fixture. Each test lays out a source, a main directory and
 * the chosen movies, runs the page, and then checks the files in C:\OUT, the page's controls after
 * the run and the boxes the user met. The fake user yields once after each copied block. Those
 * yields serve both as a count and as hooks (atYield) where a test clicks Cancel, closes the page,
 * shrinks the source or calls the run again. Failed outputs are checked through the error form
 * that expectErrorBox catches, and warnings through the message boxes the user recorded.
 */
#include "extract/tv_doit.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "extract/tv_main.h"
#include "platform/files.h"
#include "platform/ui/desktop_services.h"
#include "platform/ui/message_box.h"
#include "run_page_fixture.h"
#include "shared/identity.h"
#include "support/fake_opener.h"
#include "support/file_size_limit.h"
#include "support/planted_link.h"

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// Label1 shows this after a run in which every output was written. Failing runs are checked
// against it with EXPECT_NE.
const std::string kSucceeded = "The process completed successfully. Thanks for using Vortane Manager Tools!";
constexpr int32_t kHeader = 1000;  // bytes of the source before the movie

// This counts the yields a copy of this many bytes causes: one per block of 32768, rounded up, and
// none for 0, since CopyBlocks returns at once for a count of 0 or less. For example, 32769 bytes
// give (32769 + 32767) / 32768 = 2.
int blocks(int64_t bytes) { return static_cast<int>((bytes + 32767) / 32768); }

// A movie cut out of the middle of its source, with bytes before and after it.
std::string sourceAround(const std::string& movie) { return bytesOf(kHeader, 90) + movie + bytesOf(777, 91); }

// These sizes sit on both sides of one 32768-byte block, for the movie and for the stub written
// before it.
struct BlockCase {
  int32_t movieSize;
  size_t stubSize;  // 0: MVE output, no stub
};

class RunPageBlocks : public RunPageTest, public ::testing::WithParamInterface<BlockCase> {};

// Each copy yields per block on its own. A 32769-byte stub and a 65536-byte movie give 2 + 2 = 4.
// A 0-byte movie after a 4096-byte stub gives 1.
TEST_P(RunPageBlocks, WritesTheStubThenTheMovieByteForByteInWholeBlocks) {
  const BlockCase c = GetParam();
  const std::string stub = bytesOf(c.stubSize, 2), movie = bytesOf(static_cast<size_t>(c.movieSize), 3);
  // A nonzero stub size selects Win32 EXE output (kind 2), which takes its stub from w32stub.lib.
  // Zero selects MVE output.
  outputKind(c.stubSize ? 2 : 1);
  if (c.stubSize) mainFile("stub\\w32stub.lib", stub);
  source(sourceAround(movie));
  // The entry holds the name, the offset in the source and the size. The offset skips the kHeader
  // bytes that sourceAround puts before the movie.
  choose({{"INTRO.MVE", kHeader, c.movieSize}});

  RunTVDoIt();

  const std::string name = c.stubSize ? "INTRO.EXE" : "INTRO.MVE";
  EXPECT_EQ(targetFiles(), std::vector<std::string>{name});
  // The strings are compared with == inside EXPECT_TRUE, so a mismatch prints the output's size
  // rather than both long byte strings.
  EXPECT_TRUE(target(name) == stub + movie) << "output of " << target(name).size() << " bytes";
  EXPECT_EQ(user.yields(), blocks(static_cast<int64_t>(c.stubSize)) + blocks(c.movieSize));
  EXPECT_EQ(TVDoIt.ProgressBar1.value(), static_cast<float>(SpaceNeeded));
  EXPECT_EQ(TVDoIt.Label1.caption(), kSucceeded);
  EXPECT_FALSE(TVDoIt.ProgressBar1.visible());
  EXPECT_FALSE(TVDoIt.LabelProgress.visible());
  EXPECT_EQ(TVDoIt.ButtonNext.caption(), "E&xit");
  EXPECT_TRUE(TVDoIt.ButtonNext.enabled());
  EXPECT_FALSE(TVDoIt.ButtonCancel.enabled());
}

// Movies of 0, 1, 32767, 32768, 32769 and 65536 bytes test the rounding to whole blocks. The stub
// cases cover a stub with an empty movie, a stub exactly one block long and a stub just over one
// block.
INSTANTIATE_TEST_SUITE_P(Sizes, RunPageBlocks,
                         ::testing::Values(BlockCase{0, 0}, BlockCase{1, 0}, BlockCase{32767, 0}, BlockCase{32768, 0},
                                           BlockCase{32769, 0}, BlockCase{65536, 0}, BlockCase{0, 4096},
                                           BlockCase{32769, 32768}, BlockCase{65536, 32769}));

// Each EXE gets its own copy of the stub, so the bar's maximum counts it twice: 40000 + 70000 + 2
// × 5000 = 120000. The first output takes blocks(5000) + blocks(40000) = 1 + 2 = 3 yields. Yield 1
// therefore falls in the first output, yield 4 is the second stub, and yield 5 is the second
// movie's first block.
TEST_F(RunPageTest, TwoMoviesEachGetTheirOwnStubAndTheBarCountsBoth) {
  const std::string stub = bytesOf(5000, 4), first = bytesOf(40000, 5), second = bytesOf(70000, 6);
  outputKind(2);
  mainFile("stub\\w32stub.lib", stub);
  source(first + second);
  choose({{"INTRO.MVE", 0, 40000}, {"battle.mve", 40000, 70000}});
  std::vector<std::string> shown;
  user.atYield(1, [&] { shown.push_back(TVDoIt.LabelProgress.caption()); });
  user.atYield(5, [&] { shown.push_back(TVDoIt.LabelProgress.caption()); });

  RunTVDoIt();

  EXPECT_EQ(TVDoIt.ProgressBar1.max(), 40000.0f + 70000.0f + 2 * 5000.0f);
  EXPECT_EQ(TVDoIt.ProgressBar1.value(), TVDoIt.ProgressBar1.max());
  // battle.mve comes out as BATTLE.EXE: the output name is put in upper case, and the extension
  // follows the output kind.
  EXPECT_EQ(shown, (std::vector<std::string>{"Processing INTRO.EXE...", "Processing BATTLE.EXE..."}));
  EXPECT_TRUE(target("INTRO.EXE") == stub + first);
  EXPECT_TRUE(target("BATTLE.EXE") == stub + second);
}

TEST_F(RunPageTest, ContainerNamesStayInsideTheTargetAndDoNotMeet) {
  const std::string a = bytesOf(100, 7), b = bytesOf(200, 8), c = bytesOf(300, 9);
  source(a + b + c);
  choose({{"..\\..\\VORTANE\\TOVRIK32\\EVIL.MVE", 0, 100}, {"intro.mve", 100, 200}, {"INTRO.MVE", 300, 300}});

  RunTVDoIt();

  EXPECT_EQ(targetFiles(), (std::vector<std::string>{"EVIL.MVE", "INTRO.MVE", "INTRO~2.MVE"}));
  EXPECT_TRUE(target("EVIL.MVE") == a);
  EXPECT_TRUE(target("INTRO.MVE") == b);
  EXPECT_TRUE(target("INTRO~2.MVE") == c);
  EXPECT_FALSE(fs::exists(host(pfad_main + "EVIL.MVE")));
}

// An older file of the output name is replaced without a box asking first.
TEST_F(RunPageTest, AnOlderFileOfTheOutputNameIsReplacedWithoutAsking) {
  writeFile(targetFolder / "INTRO.MVE", bytesOf(90000, 10));
  const std::string movie = bytesOf(500, 11);
  source(movie);
  choose({{"INTRO.MVE", 0, 500}});

  RunTVDoIt();

  EXPECT_TRUE(target("INTRO.MVE") == movie);
  EXPECT_TRUE(user.messageBoxes().empty());
}

// A file already named like the output with .~tv appended is neither written nor removed by the
// run.
TEST_F(RunPageTest, AFileThatHappensToBearTheTemporaryNameIsLeftAlone) {
  writeFile(targetFolder / "INTRO.MVE.~tv", "the user's own");
  const std::string movie = bytesOf(500, 33);
  source(movie);
  choose({{"INTRO.MVE", 0, 500}});

  RunTVDoIt();

  EXPECT_EQ(targetFiles(), (std::vector<std::string>{"INTRO.MVE", "INTRO.MVE.~tv"}));
  EXPECT_TRUE(target("INTRO.MVE") == movie);
  EXPECT_EQ(target("INTRO.MVE.~tv"), "the user's own");
}

struct LinkCase {
  const char* at;  // the name in the target folder that bears the link
  LinkTarget target;
};

// The test name is the link's place with every character that is not a letter or digit turned into
// an underscore, plus the target's name. For example, INTRO.EXE.~tv gives INTRO_EXE__tv.
std::string linkCaseName(const ::testing::TestParamInfo<LinkCase>& param) {
  std::string name = param.param.at;
  std::replace_if(
      name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name + "_" + nameOf(param.param.target);
}

class RunPageBesideAPlantedLink : public RunPageTest, public ::testing::WithParamInterface<LinkCase> {};

// A link sits at the output's name, at that name with .~tv, or at a driver's name, and it points
// nowhere or to a file outside. DOS output is used so that the drivers are written too. Each
// output must end as a plain file in C:\OUT, and the outside must stay untouched.
TEST_P(RunPageBesideAPlantedLink, NoMovieNorExtraIsWrittenThroughALink) {
  outputKind(3);
  dosPlayer(bytesOf(3000, 34), bytesOf(5000, 35));
  const std::string movie = bytesOf(500, 36);
  source(movie);
  choose({{"INTRO.MVE", 0, 500}});
  PlantedLink link(targetFolder / GetParam().at, prefix.root() / "outside", GetParam().target);

  RunTVDoIt();

  EXPECT_TRUE(link.outsideUnchanged());
  for (const char* name : {"INTRO.EXE", "hmidet.386", "hmidrv.386"})
    EXPECT_TRUE(isPlainFile(targetFolder / name)) << name;
  // dosPlayer's DOS stub is the three bytes "DOS", so the output is those bytes followed by the
  // movie.
  EXPECT_TRUE(target("INTRO.EXE") == "DOS" + movie);
  EXPECT_TRUE(target("hmidet.386") == bytesOf(3000, 34));
  EXPECT_EQ(TVDoIt.Label1.caption(), kSucceeded);
  // The temporary name the run once used is nobody's business now.
  if (std::string(GetParam().at).ends_with(".~tv")) {
    EXPECT_TRUE(link.linkLeftAlone());
  }
}

INSTANTIATE_TEST_SUITE_P(Links, RunPageBesideAPlantedLink,
                         ::testing::Values(LinkCase{"INTRO.EXE", LinkTarget::Nowhere},
                                           LinkCase{"INTRO.EXE", LinkTarget::OutsideFile},
                                           LinkCase{"INTRO.EXE.~tv", LinkTarget::Nowhere},
                                           LinkCase{"INTRO.EXE.~tv", LinkTarget::OutsideFile},
                                           LinkCase{"hmidet.386", LinkTarget::Nowhere},
                                           LinkCase{"hmidet.386", LinkTarget::OutsideFile}),
                         linkCaseName);

// SpaceNeeded is set far below the 100000 bytes copied, so the bar's value runs past its maximum.
// The copy must still end whole.
TEST_F(RunPageTest, AValuePastTheBarsMaximumDoesNotCutTheCopyShort) {
  const std::string movie = bytesOf(100000, 12);
  source(movie);
  choose({{"INTRO.MVE", 0, 100000}});
  SpaceNeeded = 10;

  RunTVDoIt();

  EXPECT_TRUE(target("INTRO.MVE") == movie);
  EXPECT_EQ(TVDoIt.Label1.caption(), kSucceeded);
}

// The source holds the second movie's 3000 bytes, then the first movie's 100000. After INTRO.MVE's
// first block, the source shrinks to 53000 bytes. The read starting at 3000 + 32768 then gets only
// 17232 of 32768 bytes and raises InputPastEndOfFile. The older INTRO.MVE stays as it was, and
// SECOND.MVE is still written.
TEST_F(RunPageTest, ASourceThatShrinksIsReportedAndLeavesTheOlderFileAlone) {
  const std::string older = bytesOf(1234, 13), first = bytesOf(100000, 14), second = bytesOf(3000, 15);
  writeFile(targetFolder / "INTRO.MVE", older);
  source(second + first);
  choose({{"INTRO.MVE", 3000, 100000}, {"SECOND.MVE", 0, 3000}});
  // The movie's data is gone from the medium after its first block was read.
  user.atYield(1, [&] { fs::resize_file(sourceFolder / "SOURCE.MVL", 3000 + 50000); });
  expectErrorBox();

  RunTVDoIt();

  EXPECT_EQ(targetFiles(), (std::vector<std::string>{"INTRO.MVE", "SECOND.MVE"}));
  EXPECT_TRUE(target("INTRO.MVE") == older);
  EXPECT_TRUE(target("SECOND.MVE") == second);
  EXPECT_EQ(errorCaption, "Extraction failed");
  EXPECT_EQ(errorMessage, "These files could not be written:\r\n\r\nINTRO.MVE (Input past end of file)");
  EXPECT_NE(TVDoIt.Label1.caption(), kSucceeded);
  EXPECT_EQ(TVDoIt.ButtonNext.caption(), "E&xit");
}

// Without w32stub.lib, every EXE fails with File not found, each on its own line, and no output is
// left behind, not even an empty one.
TEST_F(RunPageTest, AMissingStubFailsEveryOutputAndCreatesNothing) {
  outputKind(2);
  source(bytesOf(600, 16));
  choose({{"ONE.MVE", 0, 300}, {"TWO.MVE", 300, 300}});
  expectErrorBox();

  RunTVDoIt();

  EXPECT_TRUE(targetFiles().empty());
  // Trying to read the missing stub does not create it in the main directory.
  EXPECT_FALSE(fs::exists(host(pfad_main + "stub\\w32stub.lib")));
  EXPECT_EQ(errorMessage,
            "These files could not be written:\r\n\r\nONE.EXE (File not found)\r\nTWO.EXE (File not found)");
  EXPECT_NE(TVDoIt.Label1.caption(), kSucceeded);
}

// The source is removed after it is written, so the run finds no source file. The source must not
// be created by the attempt to open it.
TEST_F(RunPageTest, AVanishedSourceIsReportedAndNotCreated) {
  source(bytesOf(600, 17));
  fs::remove(sourceFolder / "SOURCE.MVL");
  choose({{"ONE.MVE", 0, 300}});
  expectErrorBox();

  RunTVDoIt();

  EXPECT_TRUE(targetFiles().empty());
  EXPECT_FALSE(fs::exists(sourceFolder / "SOURCE.MVL"));
  EXPECT_EQ(errorMessage, "These files could not be written:\r\n\r\nONE.MVE (File not found)");
}

// P: maps to /proc/self, where no file can be created. Only the output's name followed by a reason
// is checked, since the reason's text comes from the system.
TEST_F(RunPageTest, ATargetThatCannotBeWrittenIsReported) {
  win::drives().map('P', "/proc/self");
  TargetDir = "P:\\";
  source(bytesOf(300, 18));
  choose({{"ONE.MVE", 0, 300}});
  expectErrorBox();

  RunTVDoIt();

  EXPECT_NE(errorMessage.find("ONE.MVE ("), std::string::npos) << errorMessage;
  EXPECT_NE(TVDoIt.Label1.caption(), kSucceeded);
}

TEST_F(RunPageTest, AnOutputThatIsTheSourceItselfIsRefused) {
  // A self-playing EXE written as EXE into its own folder, reached through another drive.
  const std::string exe = bytesOf(76800, 19) + bytesOf(20000, 20);
  writeFile(targetFolder / "TRAILER.EXE", exe);
  // E: maps to the target folder itself, so E:\TRAILER.EXE and C:\OUT\TRAILER.EXE are one file
  // under two names. Writing the output would replace the source while it is read, so the file
  // must stay byte for byte as it was.
  win::drives().map('E', targetFolder);
  SourcePath = "E:\\TRAILER.EXE";
  outputKind(2);
  mainFile("stub\\w32stub.lib", bytesOf(76800, 21));
  choose({{"TRAILER.EXE", 76800, 20000}});
  expectErrorBox();

  RunTVDoIt();

  EXPECT_TRUE(target("TRAILER.EXE") == exe);
  EXPECT_EQ(targetFiles(), std::vector<std::string>{"TRAILER.EXE"});
  EXPECT_EQ(errorMessage, "These files could not be written:\r\n\r\nTRAILER.EXE (it is the source file itself)");
}

// Cancel at yield 2, answered No, lets the copy go on. The one box asks Yes or No, with No as
// default and the program title as its caption.
TEST_F(RunPageTest, CancelAnsweredNoLetsTheRunFinish) {
  const std::string movie = bytesOf(100000, 22);
  source(movie);
  choose({{"INTRO.MVE", 0, 100000}});
  user.atYield(2, [&] { userClick(TVDoIt.ButtonCancel); });
  user.answerMessageBox(ui::kIdNo);

  RunTVDoIt();

  ASSERT_EQ(user.messageBoxes().size(), 1u);
  const ui::MessageBoxRequest& box = user.messageBoxes()[0];
  EXPECT_EQ(box.text, "Are you sure you want to abort?");
  EXPECT_EQ(box.title, "TOVRIK32");
  EXPECT_EQ(box.buttons, (std::vector<int>{ui::kIdYes, ui::kIdNo}));
  EXPECT_EQ(box.defaultButton, ui::kIdNo);
  EXPECT_TRUE(target("INTRO.MVE") == movie);
  EXPECT_EQ(TVDoIt.Label1.caption(), kSucceeded);
}

// The first Cancel is answered No and the second Yes, so the run stops at yield 2 of
// blocks(100000) = 4. The program ends with 0, the older INTRO.MVE stays as it was, and both file
// numbers are closed.
TEST_F(RunPageTest, CancelAnsweredNoThenYesEndsTheProgramAndRemovesThePartlyWrittenFile) {
  const std::string older = bytesOf(777, 23);
  writeFile(targetFolder / "INTRO.MVE", older);
  source(bytesOf(100000, 24));
  choose({{"INTRO.MVE", 0, 100000}});
  user.atYield(1, [&] { userClick(TVDoIt.ButtonCancel); });
  user.atYield(2, [&] { userClick(TVDoIt.ButtonCancel); });
  user.answerMessageBox(ui::kIdNo);
  user.answerMessageBox(ui::kIdYes);

  EXPECT_PROGRAM_ENDS(RunTVDoIt(), 0);

  EXPECT_EQ(user.messageBoxes().size(), 2u);
  EXPECT_EQ(user.yields(), 2);

  EXPECT_EQ(targetFiles(), std::vector<std::string>{"INTRO.MVE"});
  EXPECT_TRUE(target("INTRO.MVE") == older);
  EXPECT_FALSE(win::isOpen(TVDoIt.FileIn));
  EXPECT_FALSE(win::isOpen(TVDoIt.FileOut));
}

// Closing the window mid-copy ends the program, and neither the partly written output nor its
// temporary file is left in C:\OUT.
TEST_F(RunPageTest, ClosingThePageDuringTheRunEndsTheProgramAndRemovesThePartlyWrittenFile) {
  source(bytesOf(100000, 25));
  choose({{"INTRO.MVE", 0, 100000}});
  user.atYield(1, [&] { TVDoIt.window()->close(); });

  EXPECT_PROGRAM_ENDS(RunTVDoIt(), 0);

  EXPECT_TRUE(targetFiles().empty());
}

// After a run, Next reads E&xit, and clicking it ends the program with 0.
TEST_F(RunPageTest, ExitAfterTheRunEndsTheProgram) {
  source(bytesOf(10, 26));
  choose({{"INTRO.MVE", 0, 10}});
  RunTVDoIt();

  EXPECT_PROGRAM_ENDS(userClick(TVDoIt.ButtonNext), 0);
}

// The nested RunTVDoIt must start nothing while a run is going. Changing the globals at the yield
// must not reach the running copy: two outputs of 40000 bytes still come out whole, after 2 ×
// blocks(40000) = 4 yields.
TEST_F(RunPageTest, NothingAtAYieldStartsASecondRunOrChangesTheRunningOne) {
  const std::string first = bytesOf(40000, 27), second = bytesOf(40000, 32);
  source(first + second);
  choose({{"ONE.MVE", 0, 40000}, {"TWO.MVE", 40000, 40000}});
  user.atYield(1, [&] {
    EXPECT_FALSE(TVDoIt.ButtonNext.enabled());
    RunTVDoIt();  // Finish of the page beneath, pressed again
    Movies[2].Size = 5;
    MovieCount = 1;
    TargetDir = "C:\\ELSEWHERE\\";
  });

  RunTVDoIt();

  EXPECT_FALSE(ui::programState().ended);
  EXPECT_EQ(user.yields(), 2 * blocks(40000));
  EXPECT_EQ(targetFiles(), (std::vector<std::string>{"ONE.MVE", "TWO.MVE"}));
  EXPECT_TRUE(target("ONE.MVE") == first);
  EXPECT_TRUE(target("TWO.MVE") == second);
}

struct ExtrasCase {
  int16_t kind;
  bool extras;
};

class RunPageExtras : public RunPageTest, public ::testing::WithParamInterface<ExtrasCase> {};

// Only kind 3 (DOS EXE) opens DOSPLAY.TXT from a main directory whose name has a blank, and copies
// both HMI drivers beside the movie, replacing the older hmidrv.386. For kinds 1 and 2, C:\OUT
// holds the one output and the untouched older driver.
TEST_P(RunPageExtras, OnlyDosOutputShowsThePlayersNotesAndCopiesItsDrivers) {
  pfad_main = "C:\\VORTANE MANAGER\\TOVRIK32\\";
  outputKind(GetParam().kind);
  mainFile("stub\\w32stub.lib", "W32");
  dosPlayer(bytesOf(3000, 28), bytesOf(5000, 29));
  writeFile(targetFolder / "hmidrv.386", "older driver");
  source(bytesOf(100, 30));
  choose({{"INTRO.MVE", 0, 100}});

  RunTVDoIt();

  if (GetParam().extras) {
    EXPECT_EQ(user.desktop().opened, std::vector<std::string>{"C:\\VORTANE MANAGER\\TOVRIK32\\DOSPLAY.TXT"});
    EXPECT_EQ(targetFiles(), (std::vector<std::string>{"INTRO.EXE", "hmidet.386", "hmidrv.386"}));
    EXPECT_TRUE(target("hmidet.386") == bytesOf(3000, 28));
    EXPECT_TRUE(target("hmidrv.386") == bytesOf(5000, 29));
    EXPECT_EQ(target("INTRO.EXE").substr(0, 3), "DOS");
  } else {
    EXPECT_TRUE(user.desktop().opened.empty());
    EXPECT_EQ(targetFiles().size(), 2u);
    EXPECT_EQ(target("hmidrv.386"), "older driver");
  }
  EXPECT_EQ(TVDoIt.Label1.caption(), kSucceeded);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RunPageExtras,
                         ::testing::Values(ExtrasCase{1, false}, ExtrasCase{2, false}, ExtrasCase{3, true}));

// The missing drivers' full paths follow this text, one per line.
const std::string kNotFound =
    "These files of the DOS player were not found, so they were not copied beside the movies:\r\n\r\n";
// This is the notes' path under the fixture's main directory, which this suite keeps.
const std::string kNotes = "C:\\VORTANE\\TOVRIK32\\DOSPLAY.TXT";

// DOS output from a main directory with the DOS stub, the player's notes and only these of its drivers.
struct DriversCase {
  const char* label;
  std::vector<std::string> present;
  std::string warning;  // the lines that name what was not found
};

class RunPageWithoutDrivers : public RunPageTest, public ::testing::WithParamInterface<DriversCase> {};

// The warning is a plain message box answered OK, not the error form. While it is up, the page
// already shows its successful end with the bar hidden. The notes are opened only after it closes.
TEST_P(RunPageWithoutDrivers, TheMoviesAreASuccessAndOneWarningNamesTheDriversNotFound) {
  outputKind(3);
  mainFile("stub\\dosstub.lib", "DOS");
  mainFile("DOSPLAY.TXT", "notes");
  for (const std::string& name : GetParam().present) mainFile("HMI\\" + name, "driver " + name);
  const std::string movie = bytesOf(100, 37);
  source(movie);
  choose({{"INTRO.MVE", 0, 100}});
  user.answerMessageBox(ui::kIdOk, [this] {
    // Behind it the run's end shows already, and the player's notes wait for it.
    EXPECT_EQ(TVDoIt.Label1.caption(), kSucceeded);
    EXPECT_FALSE(TVDoIt.ProgressBar1.visible());
    EXPECT_TRUE(user.desktop().opened.empty());
  });

  RunTVDoIt();

  ASSERT_EQ(user.messageBoxes().size(), 1u);
  const ui::MessageBoxRequest& box = user.messageBoxes()[0];
  EXPECT_EQ(box.text, kNotFound + GetParam().warning);
  EXPECT_EQ(box.title, "TOVRIK32");
  EXPECT_EQ(box.buttons, std::vector<int>{ui::kIdOk});
  EXPECT_TRUE(user.modalForms().empty()) << "an error box";
  std::vector<std::string> written = GetParam().present;
  // INTRO.EXE sorts before the lower-case driver names, since 'I' comes before 'h', so it goes
  // first in the sorted list.
  written.insert(written.begin(), "INTRO.EXE");
  EXPECT_EQ(targetFiles(), written);
  EXPECT_TRUE(target("INTRO.EXE") == "DOS" + movie);
  EXPECT_EQ(TVDoIt.Label1.caption(), kSucceeded);
  EXPECT_EQ(user.desktop().opened, std::vector<std::string>{kNotes});
}

INSTANTIATE_TEST_SUITE_P(
    Drivers, RunPageWithoutDrivers,
    ::testing::Values(DriversCase{"NoHmiFolder",
                                  {},
                                  "C:\\VORTANE\\TOVRIK32\\HMI\\hmidet.386\r\nC:\\VORTANE\\TOVRIK32\\HMI\\hmidrv.386"},
                      DriversCase{"OneOfTwo", {"hmidet.386"}, "C:\\VORTANE\\TOVRIK32\\HMI\\hmidrv.386"}),
    [](const ::testing::TestParamInfo<DriversCase>& testInfo) { return std::string(testInfo.param.label); });

// With no HMI folder and no DOSPLAY.TXT, the warning names each driver once. The missing notes get
// ShellOpen's "The file was not found" error form instead of reaching the opener. The movie still
// counts as a success.
TEST_F(RunPageTest, WithNoneOfThePlayersExtrasEachMissingFileIsNamedOnce) {
  outputKind(3);
  mainFile("stub\\dosstub.lib", "DOS");
  source(bytesOf(100, 38));
  choose({{"INTRO.MVE", 0, 100}});
  user.answerMessageBox(ui::kIdOk);
  expectErrorBox();

  RunTVDoIt();

  ASSERT_EQ(user.messageBoxes().size(), 1u);
  EXPECT_EQ(user.messageBoxes()[0].text, kNotFound +
                                             "C:\\VORTANE\\TOVRIK32\\HMI\\hmidet.386\r\n"
                                             "C:\\VORTANE\\TOVRIK32\\HMI\\hmidrv.386");
  EXPECT_EQ(user.modalForms(), std::vector<std::string>{"VystEMsg"});
  EXPECT_EQ(errorCaption, "Could not open");
  EXPECT_EQ(errorMessage, kNotes + "\r\n\r\nThe file was not found.");
  EXPECT_TRUE(user.desktop().opened.empty());
  EXPECT_EQ(targetFiles(), std::vector<std::string>{"INTRO.EXE"});
  EXPECT_EQ(TVDoIt.Label1.caption(), kSucceeded);
}

// The opener exits with a failing status only after letGo, and win::setDesktop makes ShellOpen
// hand the notes to it. The run ends before the opener answers, with no box. The "No program for
// it was found" error form comes once the opener has answered. The opener receives the notes' host
// path.
TEST_F(RunPageTest, NotesThatNothingOpensAreNamedWheneverTheOpenerSaysSo) {
  FakeOpener opener(prefix);
  opener.install("exit 3");
  win::setDesktop(ui::makeDesktop());
  outputKind(3);
  dosPlayer("det", "drv");
  source(bytesOf(100, 39));
  choose({{"INTRO.MVE", 0, 100}});

  RunTVDoIt();

  EXPECT_EQ(TVDoIt.Label1.caption(), kSucceeded);
  QCoreApplication::processEvents();
  EXPECT_TRUE(user.modalForms().empty()) << "a box while the opener still runs";
  expectErrorBox();
  opener.letGo();
  // The opener's answer arrives through the event loop, so the wait runs it for up to 20 seconds.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !user.modalForms().empty(); }, 20000));
  EXPECT_EQ(errorCaption, "Could not open");
  EXPECT_EQ(errorMessage, kNotes + "\r\n\r\nNo program for it was found.");
  EXPECT_EQ(opener.arguments(), host(kNotes).string() + "\n");
}

// The files may grow to 4096 bytes. That lets INTRO.EXE (3 + 100 bytes) and the 300-byte
// hmidet.386 be written, but the 5000-byte hmidrv.386 fails with Disk full. That fails the run,
// and no warning of files not found appears, since both drivers are there.
TEST_F(RunPageTest, ADriverThatIsThereButCannotBeCopiedFailsTheRun) {
  outputKind(3);
  dosPlayer(bytesOf(300, 40), bytesOf(5000, 41));
  source(bytesOf(100, 42));
  choose({{"INTRO.MVE", 0, 100}});
  expectErrorBox();
  {
    // The limit holds only inside these braces, for the run alone.
    FileSizeLimit targetFull(4096);
    RunTVDoIt();
  }

  EXPECT_EQ(errorCaption, "Extraction failed");
  EXPECT_EQ(errorMessage, "These files could not be written:\r\n\r\nhmidrv.386 (Disk full)");
  EXPECT_TRUE(user.messageBoxes().empty()) << "a warning of files not found";
  EXPECT_EQ(targetFiles(), (std::vector<std::string>{"INTRO.EXE", "hmidet.386"}));
  EXPECT_NE(TVDoIt.Label1.caption(), kSucceeded);
}

}  // namespace
