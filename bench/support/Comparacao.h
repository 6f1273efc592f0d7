#pragma once
// Comparisons of the program with its twin (the same work done the plainest way: one SQL
// statement, VACUUM INTO, pigz), timed alternately in the same run, with memory figures, and
// the closing table they are gathered in.
#include "Medicao.h"

#include <QList>
#include <QString>
#include <functional>

namespace bancada {

// Milliseconds of a monotonic clock.
double agoraMs();

// Bytes of the heap in use now (allocated and not freed).
qint64 memoriaEmUso();

// Runs `programa` and `gemeo` alternately, `repeticoes` times each after one untimed warm-up
// run of each; `prepara` (untimed) runs before every run of either.
Par comparaTempos(int repeticoes, const std::function<void()>& programa, const std::function<void()>& gemeo,
                  const std::function<void()>& prepara = {});

// One line of the closing table: an operation at a scale, the program's and the twin's
// medians and the ratio the acceptance asks for.
struct Linha {
    QString operacao;
    int escala = 1;
    QString unidade;  // "ms", "MiB", "MB"
    double programa = 0, gemeo = 0;
    // CPU medians of a timed line (0 when not measured): their ratio is the one held against
    // the target, the wall clock's swinging with the rest of the machine.
    double cpuPrograma = 0, cpuGemeo = 0;
    double meta = 0;  // 0: no target, the line only informs
    double razao() const;
};

class Relatorio {
public:
    // Prints one comparison as it is measured and keeps its line for the closing table.
    void compara(const QString& operacao, int escala, const QString& nomePrograma, const QString& nomeGemeo,
                 const Par& par, double meta);
    void comparaValores(const QString& operacao, int escala, const QString& unidade, const QString& nomePrograma,
                        double programa, const QString& nomeGemeo, double gemeo, double meta);
    void informa(const QString& texto);
    // The closing table: every line, its ratio against its target, and for operations
    // measured at two scales the growth of each side from the smaller scale to the larger.
    void imprimeResumo() const;
    // False when a line misses its target.
    bool dentroDasMetas() const;

private:
    QList<Linha> linhas_;
};

}  // namespace bancada
