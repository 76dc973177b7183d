// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's catalogue commands: search, database selection, "»",
// and the saved configurations, with every modal dialog answered by a script.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <deque>
#include <fstream>

#include "main_window_controls.h"
#include "platform_fakes.h"
#include "res/resource.h"
#include "settings/configurations.h"
#include "test_catalogue.h"
#include "ui/dialogs/config_dlgs.h"
#include "ui/dialogs/database_dlg.h"
#include "ui/dialogs/search_dlg.h"
#include "ui/measure_dlg.h"

namespace measure {
namespace {

using measure::test::LevelField;
using measure::test::MeasureList;
using measure::test::PrecisionSlider;
using measure::test::PrefixList;
using measure::test::QuantityList;

// The answers to the modal dialogs, in the order they are expected.
using Answer = std::function<int(QDialog&)>;

// Throws on a dialog of another type instead of returning null. Answer_ catches the exception and
// reports it, so a script that has fallen out of step fails its test without a crash.
template <typename T>
T& As(QDialog& d) {
  T* typed = dynamic_cast<T*>(&d);
  if (typed == nullptr)
    throw std::runtime_error(std::string("unexpected dialog ") + d.metaObject()->className());
  return *typed;
}

// Compares the first column of the top level items. The result is null when no text matches, and
// the callers use it unchecked, so they must ask for an item that is present.
QTreeWidgetItem* ItemByText(QTreeWidget* list, const QString& text) {
  for (int r = 0; r < list->topLevelItemCount(); ++r) {
    if (list->topLevelItem(r)->text(0) == text) return list->topLevelItem(r);
  }
  return nullptr;
}

// Runs a real main window on fake services. A test queues its answers in script, then calls one
// window command; each dialog or message the command raises takes the next answer from the front.
// A dialog without an answer and an answer without a dialog both fail the test, so the queue also
// states how many dialogs are expected and in which order.
class WindowFlowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // Only the path is set. The file does not exist until a test creates it, and several tests
    // depend on that.
    settings.savPath = Path("Measure.csf");
    settings.toTray = false;
    CMeasureDlg::Services services;
    services.tray = std::make_unique<test::FakeTray>();
    services.clipboard = std::make_unique<test::FakeClipboard>();
    services.starter = std::make_unique<test::FakeStarter>();
    services.beep = [] {};
    auto fakePrompts = std::make_shared<test::FakePrompts>();
    // The plain pointer is taken before ownership moves into the services, so the tests can still
    // queue file answers and read what was asked.
    prompts = fakePrompts.get();
    // The callbacks capture the fixture and use its script and messages, so the window must not
    // outlive them.
    prompts->onRun = [this](QDialog& d) { return Answer_(d); };
    // A message takes its turn in the script as the box it would be.
    prompts->onMessage = [this](const std::string& caption, const std::string& text) {
      // The box is built but not executed. Answer_ records its title and text and lets the
      // scripted answer check its type.
      QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(caption), QString::fromStdString(text),
                      QMessageBox::Ok, window.get());
      Answer_(box);
    };
    services.prompts = std::move(fakePrompts);
    // Comes last, because the settings and services must be ready when the window is constructed.
    window = std::make_unique<CMeasureDlg>(catalogue, settings, std::move(services));
  }
  // The window goes first, while script and messages still exist; by member order alone they would
  // be destroyed before it. A dialog raised during its destruction is thus still answered or
  // reported, and only then is the queue checked.
  void TearDown() override {
    window.reset();
    EXPECT_TRUE(script.empty()) << script.size() << " dialogs were expected but not shown";
  }

  std::string Path(const char* name) const { return (dir.path() + "/" + name).toStdString(); }

  // Stands in for running a dialog modally: the return value is what the window sees as the
  // dialog's result.
  int Answer_(QDialog& d) {
    if (auto* box = qobject_cast<QMessageBox*>(&d))
      messages.push_back(box->windowTitle() + ": " + box->text());
    // An unplanned dialog is recorded as a failure and declined, so the command can go on without
    // waiting for a user.
    if (script.empty()) {
      ADD_FAILURE() << "unexpected dialog " << d.metaObject()->className() << " "
                    << d.windowTitle().toStdString();
      return QDialog::Rejected;
    }
    // Taken off the queue before it runs, so a dialog opened from inside the answer would get the
    // following entry.
    Answer answer = std::move(script.front());
    script.pop_front();
    // An exception is turned into a test failure here, before it can pass through the window's
    // code.
    try {
      return answer(d);
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
      return QDialog::Rejected;
    }
  }

  // An answer that accepts a message box.
  static Answer Ok() {
    return [](QDialog& d) {
      // Called only for its type check; the reference it returns is not needed.
      As<QMessageBox>(d);
      return int(QMessageBox::Ok);
    };
  }
  // The lambda keeps the pointer, not a copy of the text, so the argument must live until the
  // answer runs. String literals do.
  static Answer Name(const char* text) {
    return [text](QDialog& d) {
      As<CConfigNameDlg>(d).findChild<QLineEdit*>("IDC_CONFIG_NAME")->setText(QString::fromUtf8(text));
      d.accept();
      return int(QDialog::Accepted);
    };
  }
  // Queues exactly one answer, so it suits a new, valid name in an existing file. A rejected name
  // or a missing file brings further questions and needs its own script.
  void Save(const char* name) {
    script.push_back(Name(name));
    window->SaveConfiguration();
  }

  QStringList MenuTexts() const {
    QStringList out;
    // Separators become "-", so one list comparison covers the items and their grouping.
    for (QAction* a : window->configurationMenu()->actions()) out << (a->isSeparator() ? "-" : a->text());
    return out;
  }
  // The position counts separators too, as in the list from MenuTexts.
  QAction* MenuItem(int position) const { return window->configurationMenu()->actions().at(position); }

  // The quantity is chosen first, because the measures are then looked up in its lists, 0 being
  // the upper and 1 the lower. Each handler is called by hand after its selection. A failed ASSERT
  // leaves only this helper, and the calling test goes on.
  void Choose(const char* quantity, const char* upper, const char* lower) {
    ASSERT_TRUE(window->SelectQuantityByName(quantity));
    window->OnSelchangeQuantity();
    ASSERT_TRUE(window->SelectMeasureByName(0, upper));
    window->OnSelchangeUpperMeasure();
    ASSERT_TRUE(window->SelectMeasureByName(1, lower));
    window->OnSelchangeLowerMeasure();
  }
  QStringList Quantities() const {
    QStringList out;
    for (int i = 0; i < QuantityList(*window)->count(); ++i) out << QuantityList(*window)->itemText(i);
    return out;
  }

  QTemporaryDir dir;
  // Declared before the window together with the settings, so both are destroyed after it.
  Catalogue catalogue = test::SmallCatalogue();
  Settings settings;
  std::unique_ptr<CMeasureDlg> window;
  // Not owned: valid only while the window's services keep the fake alive.
  test::FakePrompts* prompts = nullptr;
  std::deque<Answer> script;
  QStringList messages;
};

// --- Database selection ------------------------------------------------------

TEST_F(WindowFlowsTest, DatabaseCancelChangesNothing) {
  Choose("Длина", "фут", "метр");
  script.push_back([](QDialog& d) {
    auto* systems = As<CDatabaseDlg>(d).findChild<QTreeWidget*>("IDC_DB_SYSTEMS");
    // Changes a check box before cancelling, so the test shows that the edit is dropped and not
    // merely that nothing was touched.
    ItemByText(systems, "СИ")->setCheckState(0, Qt::Unchecked);
    d.reject();
    return d.result();
  });
  window->OnDatabase();
  EXPECT_TRUE(catalogue.switches.systems[2].enabled);
  EXPECT_EQ(QuantityList(*window)->currentText(), "Длина");
  EXPECT_EQ(MeasureList(*window, 0)->currentText(), "фут");
}

TEST_F(WindowFlowsTest, DatabaseReopensWithoutCancelUntilSomethingIsOffered) {
  // One OnDatabase call uses three answers. The first accepts with every system switched off,
  // which leaves nothing to offer, so the dialog comes back.
  script.push_back([](QDialog& d) {
    EXPECT_TRUE(d.findChild<QPushButton*>("IDCANCEL")->isEnabled());
    QTest::mouseClick(d.findChild<QPushButton*>("IDC_DB_SYSTEMS_NONE"), Qt::LeftButton);
    return int(QDialog::Accepted);
  });
  script.push_back([](QDialog& d) {
    // The committed state offers nothing: every category unchecked, no Cancel.
    EXPECT_FALSE(d.findChild<QPushButton*>("IDCANCEL")->isEnabled());
    auto* systems = d.findChild<QTreeWidget*>("IDC_DB_SYSTEMS");
    for (int r = 0; r < systems->topLevelItemCount(); ++r)
      EXPECT_EQ(systems->topLevelItem(r)->checkState(0), Qt::Unchecked);
    // Even this does not end the command: the next answer is still asked for.
    d.reject();  // Escape or the close box
    return int(QDialog::Rejected);
  });
  script.push_back([](QDialog& d) {
    EXPECT_FALSE(d.findChild<QPushButton*>("IDCANCEL")->isEnabled());
    // One system is enough to end the loop. It brings back Вес and Длина but not Давление, as the
    // list below shows.
    ItemByText(d.findChild<QTreeWidget*>("IDC_DB_SYSTEMS"), "Великобритания")->setCheckState(0, Qt::Checked);
    return int(QDialog::Accepted);
  });
  window->OnDatabase();
  EXPECT_EQ(Quantities(), (QStringList{"Вес", "Длина"}));
  EXPECT_EQ(QuantityList(*window)->currentIndex(), 0);
  EXPECT_EQ(MeasureList(*window, 0)->currentText(), "фунт");
}

TEST_F(WindowFlowsTest, DatabaseOkSelectsTheFirstQuantityAndItsRememberedMeasures) {
  Choose("Длина", "метр", "фут");
  // Positions count from 0. In the list of Вес, 1 is килограмм and 2 is грамм, the measures
  // expected after OK.
  catalogue.switches.quantities[0].sel1 = 1;  // Вес: килограмм
  catalogue.switches.quantities[0].sel2 = 2;  // грамм
  script.push_back([](QDialog& d) {
    ItemByText(d.findChild<QTreeWidget*>("IDC_DB_QUANTITIES"), "Давление")->setCheckState(0, Qt::Unchecked);
    return int(QDialog::Accepted);
  });
  window->OnDatabase();
  EXPECT_EQ(Quantities(), (QStringList{"Вес", "Длина"}));
  EXPECT_FALSE(catalogue.switches.quantities[2].useable);
  // Длина is still offered, yet the selection moves from it to the first quantity of the list.
  EXPECT_EQ(QuantityList(*window)->currentText(), "Вес");
  EXPECT_EQ(MeasureList(*window, 0)->currentText(), "килограмм");
  EXPECT_EQ(MeasureList(*window, 1)->currentText(), "грамм");
}

// --- Search --------------------------------------------------------------------

Answer ChooseInSearch(const char* measure) {
  // Selects the row by name and accepts. If no row matches, the selection stays where it was, and
  // the test notices only through its later checks. The text must outlive the answer, as a literal
  // does.
  return [measure](QDialog& d) {
    auto* table = As<CSearchDlg>(d).findChild<QTableView*>("IDC_SEARCH_TABLE");
    for (int r = 0; r < table->model()->rowCount(); ++r) {
      if (table->model()->index(r, 0).data().toString() == QString::fromUtf8(measure)) table->selectRow(r);
    }
    d.accept();
    return int(QDialog::Accepted);
  };
}

TEST_F(WindowFlowsTest, SearchSwitchesOnWhatTheChosenMeasureNeeds) {
  catalogue.switches.quantities[2].useable = false;  // Давление
  catalogue.switches.systems[2].enabled = false;     // СИ
  // The switches were changed directly in the catalogue, so the window's list has to be brought
  // into line by hand.
  window->RebuildQuantityList();
  script.push_back(ChooseInSearch("паскаль"));
  // СИ is still off after this answer, so the message must appear a second time before the measure
  // can be selected.
  script.push_back([](QDialog& d) {  // the quantity only: still unusable
    QTest::mouseClick(As<CDatabaseMessageDlg>(d).findChild<QWidget*>("IDC_DBMSG_GLYPH"), Qt::LeftButton);
    return int(QDialog::Accepted);
  });
  script.push_back([](QDialog& d) {
    As<CDatabaseMessageDlg>(d)
        .findChild<QListWidget*>("IDC_DBMSG_SYSTEMS")
        ->item(0)
        ->setCheckState(Qt::Checked);
    return int(QDialog::Accepted);
  });
  window->OnSearch();
  EXPECT_TRUE(catalogue.switches.quantities[2].useable);
  EXPECT_TRUE(catalogue.switches.systems[2].enabled);
  EXPECT_EQ(QuantityList(*window)->currentText(), "Давление");
  EXPECT_EQ(MeasureList(*window, 0)->currentText(), "паскаль");
}

TEST_F(WindowFlowsTest, DecliningTheSearchMessageChangesNothing) {
  Choose("Вес", "фунт", "грамм");
  // Choose has already run, since it relies on the handlers and lists as they were with СИ
  // switched on.
  catalogue.switches.systems[2].enabled = false;  // СИ: метр unusable
  script.push_back(ChooseInSearch("метр"));
  script.push_back([](QDialog& d) {
    As<CDatabaseMessageDlg>(d)
        .findChild<QListWidget*>("IDC_DBMSG_SYSTEMS")
        ->item(0)
        ->setCheckState(Qt::Checked);
    // The system was ticked before the refusal, so the check below proves that a declined box does
    // not write its ticks to the catalogue.
    return int(QDialog::Rejected);
  });
  window->OnSearch();
  EXPECT_FALSE(catalogue.switches.systems[2].enabled);
  EXPECT_EQ(QuantityList(*window)->currentText(), "Вес");
  EXPECT_EQ(MeasureList(*window, 0)->currentText(), "фунт");
}

TEST_F(WindowFlowsTest, WarningItemWithNothingToReportOpensTheSearch) {
  // The command's effect depends on this state, so the test stops if a warning is pending.
  ASSERT_EQ(window->warningCode(), WarningCode::None);
  script.push_back([](QDialog& d) {
    // This title belongs to the search through the whole catalogue; in a search limited to one
    // quantity the title is the quantity's name.
    EXPECT_EQ(As<CSearchDlg>(d).windowTitle(), "Поиск меры");
    return int(QDialog::Rejected);
  });
  window->RunCommand(res::ID_WARNING);
}

TEST_F(WindowFlowsTest, MoreButtonSearchesTheCurrentQuantity) {
  Choose("Длина", "фут", "метр");
  script.push_back([](QDialog& d) {
    auto& search = As<CSearchDlg>(d);
    EXPECT_EQ(search.windowTitle(), "Длина");
    // The lower measure is preselected, not the upper фут, since the lower button opened the
    // search.
    EXPECT_EQ(search.Result().name, "метр");
    return int(QDialog::Rejected);
  });
  window->OnMoreLower();
  // The first search was declined and changed nothing. This one is accepted, and only the lower
  // list may follow it.
  script.push_back(ChooseInSearch("аршин"));
  window->OnMoreLower();
  EXPECT_EQ(MeasureList(*window, 1)->currentText(), "аршин");
  EXPECT_EQ(MeasureList(*window, 0)->currentText(), "фут");
}

// --- Saved configurations ------------------------------------------------------

TEST_F(WindowFlowsTest, WithoutAFileSavingCreatesOneWhereTheUserChooses) {
  settings.savPath.clear();
  window->BuildConfigurationMenu();
  // Building the menu fills an empty path with the default one.
  EXPECT_EQ(settings.savPath, DefaultConfigurationsPath().string());
  EXPECT_EQ(MenuTexts().front(), "(не найден файл конфигураций)");
  EXPECT_FALSE(MenuItem(0)->isEnabled());
  EXPECT_FALSE(window->action(res::ID_CONFIG_DELETE)->isEnabled());

  const std::string chosen = Path("Мои.csf");
  // File choices have a queue of their own, apart from the script of dialogs.
  prompts->fileAnswers.push_back(chosen);
  script.push_back(Name("A"));
  window->SaveConfiguration();
  ASSERT_EQ(prompts->filesAsked.size(), 1u);
  EXPECT_TRUE(prompts->filesAsked[0].save);
  // The default path is split into the folder and name offered to the user, while the chosen path
  // replaces it in the settings below.
  EXPECT_EQ(prompts->filesAsked[0].question.folder, DefaultConfigurationsPath().parent_path().string());
  EXPECT_EQ(prompts->filesAsked[0].question.name, "Measure.csf");
  EXPECT_EQ(settings.savPath, chosen);
  // The names are read back from the file, so the check does not rest on the menu alone.
  EXPECT_EQ(ListNames(chosen).value, std::vector<std::string>{"A"});
  EXPECT_EQ(MenuTexts(), (QStringList{"1)   A", "-", "&Сохранить...", "&Удалить...", "-", "В&ыход"}));
  // The first configuration carries command number 555, and later ones count up from there.
  EXPECT_EQ(MenuItem(0)->data().toInt(), 555);
  EXPECT_TRUE(window->action(res::ID_CONFIG_DELETE)->isEnabled());
}

TEST_F(WindowFlowsTest, CancellingTheFileChoiceEndsTheSave) {
  // With no file answer queued the fake chooser counts as cancelled. The script is empty as well,
  // so a prompt for a name would fail the test.
  window->SaveConfiguration();  // the file chooser is cancelled
  ASSERT_EQ(prompts->filesAsked.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(settings.savPath));
  EXPECT_EQ(MenuTexts().front(), "(не найден файл конфигураций)");
}

TEST_F(WindowFlowsTest, EmptyFileThenDuplicateName) {
  ASSERT_TRUE(CreateEmptyConfigurations(settings.savPath).ok());
  window->BuildConfigurationMenu();
  // An existing file without records has its own placeholder, different from the one for a missing
  // file.
  EXPECT_EQ(MenuTexts().front(), "(нет сохраненных конфигураций)");
  EXPECT_FALSE(window->action(res::ID_CONFIG_DELETE)->isEnabled());
  Save("A");
  EXPECT_EQ(MenuTexts().front(), "1)   A");

  // The same name again: the message, then the prompt showing the rejected name.
  script.push_back(Name("A"));
  script.push_back(Ok());
  script.push_back([](QDialog& d) {
    EXPECT_EQ(d.findChild<QLineEdit*>("IDC_CONFIG_NAME")->text(), "A");
    return int(QDialog::Rejected);
  });
  window->SaveConfiguration();
  EXPECT_EQ(messages, QStringList{"Ошибка: Конфигурация с таким именем уже существует"});
  EXPECT_EQ(ListNames(settings.savPath).value.size(), 1u);

  // An empty name asks again without a message.
  script.push_back(Name(""));
  script.push_back(Name("B"));
  window->SaveConfiguration();
  EXPECT_EQ(MenuTexts().mid(0, 2), (QStringList{"1)   A", "2)   B"}));
  // Still the one message from the duplicate name above.
  EXPECT_EQ(messages.size(), 1);
}

TEST_F(WindowFlowsTest, NameThatTheFileCannotHoldIsReported) {
  ASSERT_TRUE(CreateEmptyConfigurations(settings.savPath).ok());
  // The snowman has no place in code page 1251, the encoding named in the message.
  script.push_back(Name("снеговик ☃"));
  // No answer follows this one, so a second prompt for a name would be reported as unexpected.
  script.push_back(Ok());
  window->SaveConfiguration();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].startsWith("Ошибка: ")) << messages[0].toStdString();
  EXPECT_TRUE(messages[0].contains("1251"));
  // The refused name must leave no record in the file.
  EXPECT_EQ(ReadHeader(settings.savPath).value.recordCount, 0);
  EXPECT_EQ(MenuTexts().front(), "(нет сохраненных конфигураций)");
}

TEST_F(WindowFlowsTest, LongListsAreNotRepeatedByARebuild) {
  ASSERT_TRUE(CreateEmptyConfigurations(settings.savPath).ok());
  // Two more records than the menu shows, so the cut-off is tested as well.
  for (int i = 0; i < 103; ++i) {
    ConfigurationRecord r;
    r.configName = "c" + std::to_string(i + 1);
    ASSERT_TRUE(AppendRecord(settings.savPath, r).ok());
  }
  window->BuildConfigurationMenu();
  // Built twice on purpose: a rebuild must replace the old items rather than add to them.
  window->BuildConfigurationMenu();
  const QStringList texts = MenuTexts();
  ASSERT_EQ(texts.size(), 101 + 5);  // the items, "-", the two commands, "-", "В&ыход"
  EXPECT_EQ(texts[100], "101)   c101");
  // Position 100 gives 555 + 100 = 655, the last number in use here.
  EXPECT_EQ(MenuItem(100)->data().toInt(), 655);
  EXPECT_EQ(texts[101], "-");
}

TEST_F(WindowFlowsTest, FileOfAnotherVersionIsRefused) {
  {
    // Binary mode writes the eight bytes unchanged on every platform. The file ends after them, so
    // there are no records to read.
    std::ofstream out(settings.savPath, std::ios::binary);
    const char header[8] = {1, 0, 0, 0, 2, 0, 0, 0};
    out.write(header, 8);
  }
  window->BuildConfigurationMenu();
  EXPECT_EQ(MenuTexts().front(), "-");  // neither items nor a placeholder
  // The name is still asked for; the refusal comes only when the configuration is to be saved.
  script.push_back(Name("A"));
  script.push_back(Ok());
  window->SaveConfiguration();
  EXPECT_EQ(messages, QStringList{"Ошибка: Неверная версия файла"});
}

TEST_F(WindowFlowsTest, RestoreFindsTheSavedStateByItsTexts) {
  ASSERT_TRUE(CreateEmptyConfigurations(settings.savPath).ok());
  Choose("Длина", "фут", "ёрд");
  // The prefix, precision, level and automatic prefix are set away from the values used further
  // down, so that each can be told apart after the restore.
  window->converter().ChoosePrefix(0, 5);
  PrecisionSlider(*window)->setValue(6);
  LevelField(*window, 0)->setText("2.5");
  settings.autoPrefix = false;
  Save("Длина");

  // Switch off what the configuration needs: Вес (so Длина moves up the list)
  // and США and Великобритания (so фут and ёрд are gone).
  catalogue.switches.quantities[0].useable = false;
  catalogue.switches.systems[0].enabled = catalogue.switches.systems[3].enabled = false;
  window->RebuildQuantityList();
  // Overwrites the saved choices with others, so a value that matches later can only come from the
  // file.
  Choose("Давление", "паскаль", "атмосфера");
  settings.autoPrefix = true;
  PrecisionSlider(*window)->setValue(10);
  window->converter().ChoosePrefix(0, 8);

  // 555 is the first and only saved configuration.
  window->RestoreConfiguration(555);
  // The restore switches back on the systems its measures belong to, without asking.
  EXPECT_TRUE(catalogue.switches.systems[0].enabled);
  EXPECT_TRUE(catalogue.switches.systems[3].enabled);
  EXPECT_TRUE(catalogue.switches.quantities[0].useable);
  EXPECT_EQ(QuantityList(*window)->currentText(), "Длина");
  EXPECT_EQ(MeasureList(*window, 0)->currentText(), "фут");
  EXPECT_EQ(MeasureList(*window, 1)->currentText(), "ёрд");
  EXPECT_EQ(PrefixList(*window, 0)->currentIndex(), 5);
  // The list and the converter are checked separately, here and for the precision and level, since
  // one could be restored without the other.
  EXPECT_EQ(window->converter().row(0).chosenPrefix, 5);
  EXPECT_EQ(PrecisionSlider(*window)->value(), 6);
  EXPECT_EQ(window->converter().digits(), 6);
  EXPECT_EQ(LevelField(*window, 0)->text(), "2.5");
  EXPECT_DOUBLE_EQ(window->converter().level(0), 2.5);
  EXPECT_FALSE(settings.autoPrefix);
  EXPECT_TRUE(messages.isEmpty()) << messages.join("; ").toStdString();
}

TEST_F(WindowFlowsTest, RestoreSearchesPositionsThatNoLongerFit) {
  ASSERT_TRUE(CreateEmptyConfigurations(settings.savPath).ok());
  Choose("Длина", "метр", "аршин");
  Save("L");
  // Rewrite the record as an older list order would have stored it.
  ConfigurationRecord record = ReadRecord(settings.savPath, 0).value;
  // The list shows Вес, Давление, Длина, so Длина is at 2, although the catalogue itself has
  // Давление at that index.
  EXPECT_EQ(record.quantityIndex, 2);
  EXPECT_EQ(record.measure1Index, 1);
  EXPECT_EQ(record.measure1Text, "метр");
  // The three positions are wrong in different ways: 0 is now Вес, 3 is not where метр stands, and
  // 7 lies past the end of the list. The texts are left correct.
  record.quantityIndex = 0;
  record.measure1Index = 3;
  record.measure2Index = 7;
  // Records are appended, so the file is removed and created anew to make the altered record the
  // first one.
  std::filesystem::remove(settings.savPath);
  ASSERT_TRUE(CreateEmptyConfigurations(settings.savPath).ok());
  ASSERT_TRUE(AppendRecord(settings.savPath, record).ok());

  // Leaves another quantity selected, so the restore has to find Длина by its text.
  Choose("Давление", "паскаль", "паскаль");
  window->RestoreConfiguration(555);
  EXPECT_EQ(QuantityList(*window)->currentText(), "Длина");
  EXPECT_EQ(MeasureList(*window, 0)->currentText(), "метр");
  EXPECT_EQ(MeasureList(*window, 1)->currentText(), "аршин");
  EXPECT_TRUE(messages.isEmpty()) << messages.join("; ").toStdString();
}

TEST_F(WindowFlowsTest, RestoreReportsTextsThatNoLongerExist) {
  ASSERT_TRUE(CreateEmptyConfigurations(settings.savPath).ok());
  ConfigurationRecord record;
  record.configName = "старая";
  // No quantity of this name is in the catalogue. The measure positions below are valid ones, yet
  // the missing texts must still be reported.
  record.quantityText = "Сила";
  record.measure1Text = "дина";
  record.measure2Text = "метр";
  record.measure1Index = 0;
  record.measure2Index = 1;
  ASSERT_TRUE(AppendRecord(settings.savPath, record).ok());
  // One answer for each message: the quantity first, then the two measures.
  script.push_back(Ok());
  script.push_back(Ok());
  script.push_back(Ok());
  window->RestoreConfiguration(555);
  ASSERT_EQ(messages.size(), 3);
  EXPECT_EQ(messages[0], "Ошибка: Невозможно восстановить параметры!");
  // Only the ending is compared, so the beginning of the text is left open.
  EXPECT_TRUE(messages[1].endsWith(": Ошибка в конфигурации!"));
  EXPECT_TRUE(messages[2].endsWith(": Ошибка в конфигурации!"));
  // The restore runs to its end and leaves a usable selection.
  EXPECT_EQ(QuantityList(*window)->currentText(), "Вес");
  EXPECT_EQ(MeasureList(*window, 0)->currentText(), "фунт");
  EXPECT_EQ(MeasureList(*window, 1)->currentText(), "килограмм");
}

TEST_F(WindowFlowsTest, RestoreWithoutTheFileRebuildsTheMenu) {
  ASSERT_TRUE(CreateEmptyConfigurations(settings.savPath).ok());
  Save("A");
  // The file disappears after the menu was built, so item 555 still refers to it.
  std::filesystem::remove(settings.savPath);
  // No answer is queued, so the missing file must be handled without a message.
  window->RestoreConfiguration(555);
  EXPECT_EQ(MenuTexts().front(), "(не найден файл конфигураций)");
}

TEST_F(WindowFlowsTest, DeletionRenumbersTheMenu) {
  ASSERT_TRUE(CreateEmptyConfigurations(settings.savPath).ok());
  Save("Первая");
  Save("Вторая");
  Save("Третья");
  EXPECT_EQ(MenuTexts().mid(0, 3), (QStringList{"1)   Первая", "2)   Вторая", "3)   Третья"}));
  script.push_back([](QDialog& d) {
    auto* list = As<CConfigDeleteDlg>(d).findChild<QTreeWidget*>("IDC_CONFIG_LIST");
    // Row 1 is Вторая, the middle one, so that a later entry has to move up.
    list->topLevelItem(1)->setSelected(true);
    QTest::mouseClick(d.findChild<QPushButton*>("IDC_CONFIG_REMOVE"), Qt::LeftButton);
    return int(QDialog::Accepted);
  });
  window->DeleteConfigurations();
  EXPECT_EQ(MenuTexts(),
            (QStringList{"1)   Первая", "2)   Третья", "-", "&Сохранить...", "&Удалить...", "-", "В&ыход"}));
  // Numbers follow the position: Третья had 557 as the third item and has 556 as the second.
  EXPECT_EQ(MenuItem(1)->data().toInt(), 556);
}

}  // namespace
}  // namespace measure
