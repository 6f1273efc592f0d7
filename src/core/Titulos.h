#pragma once
// The titles the boxes and windows carry.
#include <QString>

// The application's title, shown by boxes that carry no title of their own: "Tuvo". The main
// window's caption ("Tuvo Ruvovi 2012 - Versão : …") is another thing.
QString TituloPrograma();
// The title some boxes carry explicitly: "Tuvo Ruvovi 2012".
QString TituloComExercicio();
