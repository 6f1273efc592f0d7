#pragma once
// A label that shows a value its form computes (a total, a percentage). Writing it through
// setText emits textoAlterado only when the text really changes: writing the text it already
// shows raises nothing, so a recomputation that a change starts ends as soon as it writes again
// what is already there.
//
//     auto* total = new comum::RotuloValor(QStringLiteral("0,00"), pagina);
//     connect(total, &comum::RotuloValor::textoAlterado, this, [this] { SomaCampos(); });
//     total->setText(soma.formatado(2));   // a change: SomaCampos runs before setText returns
#include <QLabel>
#include <QString>

namespace comum {

class RotuloValor : public QLabel {
    Q_OBJECT
public:
    explicit RotuloValor(QWidget* pai = nullptr);
    explicit RotuloValor(const QString& texto, QWidget* pai = nullptr);

    // Hides QLabel::setText: write the label as a RotuloValor (not through a QLabel pointer),
    // or no change is raised.
    void setText(const QString& texto);

signals:
    // The new text, after the label shows it; raised before setText returns.
    void textoAlterado(const QString& texto);
};

}  // namespace comum
