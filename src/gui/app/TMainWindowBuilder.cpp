/*
 * Creates every widget of the main window and stores each one in the form's member fields, which
 * the form's own code later uses. Build goes from top to bottom: title strip, top bar, then a
 * middle row. That row holds the scrolling left column with the three panels, and a splitter of
 * sound list and folder tree. The hidden work panel comes last. Build must run before anything
 * reads those fields. Only the connections that belong to the layout are made here.
 */
#include "gui/app/TMainWindowBuilder.h"

#include "gui/app/TfMainForm.h"

#include "core/app/ConnectShowingErrors.h"
#include "core/app/DiskPath.h"
#include "core/app/ExistingFolder.h"
#include "core/app/GeneralErrorDisplay.h"
#include "core/app/TActionTable.h"
#include "core/app/TSettingsDocument.h"
#include "core/app/tsound.h"
#include "core/cdimport/ICdDriveList.h"
#include "core/cdimport/TCDcontrolRipper.h"
#include "core/cdimport/TCdImportController.h"
#include "core/cdimport/TJobHandler.h"
#include "core/naming/LoadFolder.h"
#include "core/naming/NameBuilders.h"
#include "core/naming/OutputPaths.h"
#include "core/naming/TFolderLoader.h"
#include "gui/app/TFolderTreeFollower.h"
#include "gui/app/TImportWindowSide.h"
#include "gui/app/TMetadataServices.h"
#include "gui/app/TTitleStrip.h"
#include "gui/app/TWindowEdges.h"
#include "gui/app/TfAbout.h"
#include "gui/app/TfNewPreset.h"
#include "gui/app/TfrOptions.h"
#include "gui/cdimport/TfrCdimport.h"
#include "gui/controls/DarkPictures.h"
#include "gui/controls/TCustomBitButton.h"
#include "gui/controls/TDriveBox.h"
#include "gui/controls/TElidedPathLabel.h"
#include "gui/list/TCDripperList.h"
#include "gui/list/TSoundListContextMenu.h"
#include "gui/list/tListLayout.h"
#include "gui/naming/TFolderBrowseModel.h"
#include "gui/naming/TfFilename.h"
#include "gui/naming/TfrRename.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>


// The up and down pictures are drawn from the action's text once, at creation. A later change of
// that text does not redraw them.
TCustomBitButton* TMainWindowBuilder::TextButton(QWidget* bar, const QString& name, QAction* action) {
    auto* button = new TCustomBitButton(bar);
    button->setObjectName(name);
    button->SetUpImage(DarkCaptionPicture(action->text(), 48, false));
    button->SetDownImage(DarkCaptionPicture(action->text(), 48, true));
    button->SetAction(action);
    return button;
}

void TMainWindowBuilder::Build() {
    // The minimum height equals the opening height, so the window never gets shorter than it
    // opens.
    form_.resize(828, 687);
    form_.setMinimumHeight(687);
    auto* layout = new QVBoxLayout(&form_);
    layout->setContentsMargins(TWindowEdges::Zone, TWindowEdges::Zone, TWindowEdges::Zone,
                               TWindowEdges::Zone); // the sizing frame
    layout->setSpacing(0);
    form_.titleStrip_ = new TTitleStrip(&form_);
    layout->addWidget(form_.titleStrip_);
    // The order of addWidget calls is the top-to-bottom order of the window.
    form_.topBar_ = TopBar();
    layout->addWidget(form_.topBar_);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(0);
    // The panels keep their controls at full size: at the window's first size the options are
    // taller than the column, and the column scrolls instead of squashing them.
    form_.leftScroll_ = new QScrollArea(&form_);
    form_.leftScroll_->setObjectName("LeftColumnScroll");
    form_.leftScroll_->setFrameShape(QFrame::NoFrame);
    form_.leftScroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    form_.leftScroll_->setWidgetResizable(true);
    // 216 is the panels' width; the splitter sizes below subtract it from the window width.
    form_.leftScroll_->setFixedWidth(216);
    // The scroll bar comes beside the panels, not over them: the column widens while it shows.
    QObject::connect(form_.leftScroll_->verticalScrollBar(), &QScrollBar::rangeChanged, &form_, [&form_ = form_](int, int maximum) {
        // With no overflow the maximum is 0 and the width stays 216. Once the panels overflow, the
        // column grows by the scroll bar's hinted width w, to 216 + w.
        form_.leftScroll_->setFixedWidth(216 + (maximum > 0 ? form_.leftScroll_->verticalScrollBar()->sizeHint().width() : 0));
    });
    form_.leftColumn_ = new QWidget;
    form_.leftColumn_->setObjectName("LeftColumn");
    // The column itself keeps 216, so the panels never give their room to the scroll bar.
    form_.leftColumn_->setFixedWidth(216);
    auto* leftLayout = new QVBoxLayout(form_.leftColumn_);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    auto actionOf = [&form_ = form_](const char* name) { return form_.Action(name); };
    // The lambda reads currentFolder_ each time it is called, so the rename panel sees later
    // folder changes, not the folder at build time.
    form_.frRename_ = new TfrRename(actionOf, [&form_ = form_] { return form_.currentFolder_; }, form_.leftColumn_);
    form_.frRename_->hide();
    // Of the three panels, only the CD import panel starts visible; rename and options start
    // hidden.
    form_.frCdimport_ = new TfrCdimport(actionOf, form_.leftColumn_);
    form_.frOptions_ = new TfrOptions(form_.leftColumn_);
    form_.frOptions_->hide();
    // The casts give the braced list one element type.
    for (QWidget* panel : {static_cast<QWidget*>(form_.frRename_), static_cast<QWidget*>(form_.frCdimport_),
                           static_cast<QWidget*>(form_.frOptions_)})
        leftLayout->addWidget(panel);
    ConnectShowingErrors(form_.messages_, form_.frOptions_->btnClearWords, &QPushButton::clicked, &form_,
                         &TfMainForm::btnClearWordsClick);
    form_.leftScroll_->setWidget(form_.leftColumn_);
    middle->addWidget(form_.leftScroll_);

    form_.splitter_ = new QSplitter(Qt::Horizontal, &form_);
    form_.splitter_->addWidget(Centre());
    form_.splitter_->addWidget(FolderColumn());
    form_.splitter_->setStretchFactor(0, 1);
    // Example: the list starts at 828 - 216 - 225 = 387 and the folder column at 225. Stretch
    // factor 1 on index 0 gives any extra width to the list.
    form_.splitter_->setSizes({828 - 216 - 225, 225});
    middle->addWidget(form_.splitter_, 1);
    layout->addLayout(middle, 1);

    form_.workPanel_ = WorkPanel();
    layout->addWidget(form_.workPanel_);
}

QWidget* TMainWindowBuilder::TopBar() {
    auto* bar = new QWidget(&form_);
    bar->setObjectName("TopBar");
    bar->setFixedHeight(63);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(4, 4, 4, 4);
    // One picture button per mode action, kept in the form's map by action name.
    for (const char* name : TfMainForm::ModeActions) {
        auto* button = TextButton(bar, QString("btn") + name, form_.Action(name));
        // The program decides which mode button is down, whatever the click did to it.
        button->DontMessWithDown = true;
        form_.modeButtons_[name] = button;
        layout->addWidget(button);
    }
    // The send button is not kept in the map and is not held down by the program.
    layout->addWidget(TextButton(bar, "btnSendToSdx", form_.Action("acSendToSdx")));
    auto* helpButton = new QToolButton(bar);
    helpButton->setObjectName("btnHelp");
    helpButton->setText("?");
    helpButton->setPopupMode(QToolButton::InstantPopup); // the help menu is the services'
    layout->addWidget(helpButton);
    form_.playerArea_ = new QWidget(bar);
    form_.playerArea_->setObjectName("PlayerArea");
    layout->addWidget(form_.playerArea_, 1);
    // The caption above the box, so that the row has room for the "Update" button, whose
    // place is kept while it is hidden: its showing must not widen the window.
    auto* presetColumn = new QVBoxLayout;
    presetColumn->setSpacing(2);
    // The caption sits above the presets row, as the comment before the column explains.
    presetColumn->addWidget(new QLabel("Settings presets:", bar));
    auto* presetRow = new QHBoxLayout;
    presetColumn->addLayout(presetRow);
    layout->addLayout(presetColumn);
    form_.cmbPresets_ = new QComboBox(bar);
    form_.cmbPresets_->setObjectName("cmbPresets");
    // Long preset names show in full in the open list, not by widening the top bar.
    form_.cmbPresets_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    form_.cmbPresets_->setMinimumContentsLength(12);
    form_.cmbPresets_->setMinimumWidth(120);
    // The add-new-preset entry is always item 0.
    form_.cmbPresets_->addItem(TfMainForm::AddNewPreset);
    ConnectShowingErrors(form_.messages_, form_.cmbPresets_, &QComboBox::activated, &form_, &TfMainForm::cmbPresetSelect);
    QObject::connect(form_.cmbPresets_, &QComboBox::currentIndexChanged, &form_,
            [&form_ = form_](int index) { form_.btnUpdatePreset_->setEnabled(index > 0); });
    presetRow->addWidget(form_.cmbPresets_);
    form_.btnUpdatePreset_ = new QPushButton("Update", bar);
    form_.btnUpdatePreset_->setObjectName("btnUpdatePreset");
    QSizePolicy keepPlace = form_.btnUpdatePreset_->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    form_.btnUpdatePreset_->setSizePolicy(keepPlace);
    form_.btnUpdatePreset_->hide();
    // Disabled to match index 0, because the connection above was made after addItem and saw no
    // change.
    form_.btnUpdatePreset_->setEnabled(false);
    ConnectShowingErrors(form_.messages_, form_.btnUpdatePreset_, &QPushButton::clicked, &form_,
                         &TfMainForm::btnUpdatePresetClick);
    presetRow->addWidget(form_.btnUpdatePreset_);
    return bar;
}

QWidget* TMainWindowBuilder::Centre() {
    auto* centre = new QWidget(&form_);
    auto* layout = new QVBoxLayout(centre);
    layout->setContentsMargins(0, 0, 0, 0);
    // Starts at "0 sounds"; UpdateStats, connected after each list refresh, is what changes the
    // counts.
    form_.lblCount_ = new QLabel("0 sounds", centre);
    form_.lblCount_->setObjectName("lblCount");
    form_.lblCount_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(form_.lblCount_);
    form_.soundListArea_ = new QWidget(centre);
    form_.soundListArea_->setObjectName("SoundListArea");
    auto* listLayout = new QVBoxLayout(form_.soundListArea_);
    listLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(form_.soundListArea_, 1);
    SoundList(listLayout);
    // Over the list's empty page, so that the list itself stays as it is.
    auto* noteLayout = new QVBoxLayout(form_.soundList_->viewport());
    // The note names the program folder's "discs" subfolder with native separators. It starts
    // hidden.
    form_.lblNoDrives_ = new QLabel(QString("No CD drives found\n\nPlug in a drive, or put a disc image "
                                      "(NAME.cue with NAME.bin) into\n%1")
                                  .arg(QDir::toNativeSeparators(form_.programFolder_ + "/discs")));
    form_.lblNoDrives_->setObjectName("lblNoDrives");
    form_.lblNoDrives_->setAlignment(Qt::AlignCenter);
    form_.lblNoDrives_->setWordWrap(true);
    // Clicks pass through the note to the list beneath it.
    form_.lblNoDrives_->setAttribute(Qt::WA_TransparentForMouseEvents);
    form_.lblNoDrives_->hide();
    noteLayout->addWidget(form_.lblNoDrives_);
    return centre;
}

void TMainWindowBuilder::SoundList(QVBoxLayout* listLayout) {
    form_.soundList_ = new TCDripperList(form_.soundListArea_);
    form_.soundList_->setObjectName("SoundList");
    form_.soundList_->SetLayout(tListLayout::MainWindowLayout());
    form_.soundList_->setFont(QFont("Arial"));
    form_.soundList_->SetSoundList(&form_.sounds_);
    // After each list refresh the form updates its stats.
    QObject::connect(form_.soundList_, &TsdxList::AfterRefreshList, &form_, &TfMainForm::UpdateStats);
    // A click may mark a track: the output line follows the first marked one.
    QObject::connect(form_.soundList_, &TsdxList::OnItemClick, &form_, [&form_ = form_] {
        // Only in import mode; in rename mode a click leaves the output line alone.
        if (form_.importMode_)
            form_.frCdimport_->lblOPfolder->SetPath(form_.FirstTargetText());
    });
    auto actionOf = [&form_ = form_](const char* name) { return form_.Action(name); };
    form_.soundList_->ConnectCommands(actionOf);
    // The context menu and the list's own commands use the same form actions, found by name.
    form_.soundListMenu_ = new TSoundListContextMenu(actionOf, form_.soundList_);
    form_.soundList_->SetContextMenu(form_.soundListMenu_);
    listLayout->addWidget(form_.soundList_);
}

QWidget* TMainWindowBuilder::FolderColumn() {
    form_.folderColumn_ = new QWidget(&form_);
    form_.folderColumn_->setObjectName("FolderColumn");
    auto* layout = new QVBoxLayout(form_.folderColumn_);
    layout->setContentsMargins(0, 0, 0, 0);
    // Read by bytes: a folder whose name is no UTF-8 is shown and listed like any other.
    form_.folderModel_ = new TFolderBrowseModel(&form_);
    form_.folderTree_ = new QTreeView(form_.folderColumn_);
    form_.folderTree_->setObjectName("FolderTree");
    form_.folderTree_->setModel(form_.folderModel_);
    form_.folderTree_->setHeaderHidden(true);
    // Column 0 stays; every column from 1 up is hidden, whatever number of columns the model has.
    for (int column = 1; column < form_.folderModel_->columnCount(); ++column)
        form_.folderTree_->hideColumn(column);
    ConnectShowingErrors(form_.messages_, form_.folderTree_->selectionModel(), &QItemSelectionModel::currentChanged, &form_,
                         [&form_ = form_](const QModelIndex& current) {
                             // While selectingFolder_ is set, current-index changes in the tree do
                             // not reach FolderTreeChange.
                             if (!form_.selectingFolder_)
                                 form_.FolderTreeChange(form_.folderModel_->DiskPath(current));
                         });
    // The tree is no watcher of the disk: a folder shows what is in it now when it is opened.
    QObject::connect(form_.folderTree_, &QTreeView::expanded, &form_, &TfMainForm::RereadFolderTree);
    // Parented to the form. It watches this model's load and sort signals to keep a chosen folder
    // in view.
    form_.treeFollower_ = new TFolderTreeFollower(form_.folderTree_, form_.folderModel_, &form_);
    layout->addWidget(form_.folderTree_);
    return form_.folderColumn_;
}

QWidget* TMainWindowBuilder::WorkPanel() {
    auto* panel = new QWidget(&form_);
    panel->setObjectName("WorkPanel");
    // A fixed 66 pixels high: the gauge on top, the status line and Cancel below.
    panel->setFixedHeight(66);
    auto* layout = new QVBoxLayout(panel);
    form_.gauge_ = new QProgressBar(panel);
    form_.gauge_->setTextVisible(false);
    form_.gauge_->setStyleSheet("QProgressBar::chunk { background: lime; }");
    layout->addWidget(form_.gauge_);
    auto* row = new QHBoxLayout;
    form_.lblStatus_ = new QLabel(panel);
    form_.lblStatus_->setObjectName("lblStatus");
    row->addWidget(form_.lblStatus_, 1);
    form_.btnCancel_ = new QPushButton("Cancel", panel);
    form_.btnCancel_->setObjectName("btnCancel");
    row->addWidget(form_.btnCancel_);
    layout->addLayout(row);
    // Starts hidden; nothing in the builder shows it.
    panel->hide();
    return panel;
}

