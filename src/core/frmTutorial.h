#pragma once
// The tutorial of this exercise's changes: the topics (annexes that changed and apply to the
// body) and one topic with a way into the help.
#include <QString>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The help context of a topic's annex number ("01".."09", 10..37, 39, 40, 42); 0: no help.
int ContextoAjudaTopico(const QString& tag);

class frmTutorial : public QWidget {
    Q_OBJECT
public:
    explicit frmTutorial(QWidget* pai = nullptr);

    QLabel* lblTopico = nullptr;
    QPlainTextEdit* list = nullptr;
    QPushButton *cmdmaisinformacao = nullptr, *Command1 = nullptr;  // "Mais informações", "&Voltar"
    QString tag;  // the topic's annex number
};

class frmTutorialTopicos : public QWidget {
    Q_OBJECT
public:
    explicit frmTutorialTopicos(QWidget* pai = nullptr);

    QLabel* Label1 = nullptr;
    QLabel* lbl[11] = {};  // topic lines 1 to 10
    QPushButton* cmdMostraTela = nullptr;
    QPushButton* Command1 = nullptr;

    // A double-click on topic line n.
    void abreTopico(int n);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void mostraTela();
};
