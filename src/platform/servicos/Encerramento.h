#pragma once
// Ending the program at once.
namespace plataforma {

class Encerramento {
public:
    virtual ~Encerramento() = default;
    // Ends the process immediately: no window's close handling runs, no question is asked.
    // The test double only records the call and returns, so a caller must `return` right
    // after calling it and do nothing else on that path.
    virtual void encerra(int codigo = 0) = 0;
};

} // namespace plataforma
