#pragma once
// The temporary files saves are writing, removed when the program is interrupted (Ctrl-C, SIGTERM,
// SIGHUP) before they are renamed or abandoned, so that an interrupted save leaves nothing behind.
namespace quizarno::arquivo {

// Installs the handlers of SIGINT, SIGTERM and SIGHUP (a signal already ignored, as under nohup, stays
// ignored). The handler removes every temporary file registered, then lets the signal end the program
// as it would have. Call once, at the program's start.
void InstalarLimpezaAoInterromper();

// Registers `caminho`, which must stay valid until EsquecerTemporario; returns its slot, or -1 when all
// slots are taken (the file is then not removed on an interruption).
int RegistrarTemporario(const char* caminho);
void EsquecerTemporario(int slot);

}  // namespace quizarno::arquivo
