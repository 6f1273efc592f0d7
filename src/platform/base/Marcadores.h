#pragma once
// Texts with "{name}" markers filled in: the report definitions' captions and the submission
// checks' message models are written that way.
#include <QString>
#include <functional>

namespace plataforma {

// `texto` with each "{name}" replaced by valor(name) (the name as written between the braces).
// An opening brace without its closing one, and all that follows it, stays as written.
QString PreencheMarcadores(const QString& texto, const std::function<QString(const QString& nome)>& valor);

}  // namespace plataforma
