/*
 * Supplies title texts; the longer one takes its ending from EXERCICIO_ATUAL.
 */
#include "Titulos.h"

#include "EstadoTrabalho.h"

QString TituloPrograma() { return QStringLiteral("Tuvo"); }

QString TituloComExercicio() { return QStringLiteral("Tuvo Ruvovi " EXERCICIO_ATUAL); }
