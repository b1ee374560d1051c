#pragma once

#include <QString>

class QAction;
class QVBoxLayout;
class QWidget;
class TCustomBitButton;
class TfMainForm;

// Builds the main window's widgets and layout: title strip, top bar, the left column with the
// three panels, the sound list, the folder tree and the work panel. It fills the window's
// member pointers and connects what belongs to the layout itself; the window connects the rest.
class TMainWindowBuilder {
public:
    explicit TMainWindowBuilder(TfMainForm& form) : form_(form) {}
    void Build();

private:
    QWidget* TopBar();
    QWidget* Centre();
    void SoundList(QVBoxLayout* listLayout);
    QWidget* FolderColumn();
    QWidget* WorkPanel();
    // A picture button of the top bar showing and triggering `action`.
    static TCustomBitButton* TextButton(QWidget* bar, const QString& name, QAction* action);

    TfMainForm& form_;
};
