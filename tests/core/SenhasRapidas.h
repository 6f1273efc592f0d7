#pragma once
// Password digests at the program's count of iterations take a noticeable time each: the core
// tests make theirs with IteracoesDeTeste (see SenhasRapidas.cpp). The count the program starts
// with is kept, for the test that checks it.
inline constexpr int IteracoesDeTeste = 1000;
int IteracoesSenhaDoPrograma();
