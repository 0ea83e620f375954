#include "import/importacao_em_segundo_plano.h"

#include <QCoreApplication>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <exception>

#include "comum/texto_qt.h"
#include "format/destino.h"

namespace quizarno::gui {

namespace {

using quizarno::importacao::Andamento;
using quizarno::importacao::EstadoImportacao;

constexpr qsizetype kPedacoSaida = qsizetype{4} << 20;

// The window as the run sees it, on the run's thread: what needs no answer is sent on as a queued
// signal, the progress and the quiz gathered and sent at most every kIntervaloMs.
class JanelaRemota final : public quizarno::importacao::JanelaImportacao, public format::DestinoQuiz {
  public:
    JanelaRemota(ImportacaoEmSegundoPlano& dono, EstadoImportacao& estado, std::string arquivo)
        : dono_(dono), estado_(estado), arquivo_(std::move(arquivo)) {}

    EstadoImportacao& Estado() override { return estado_; }
    std::string ArquivoEscolhido() override { return arquivo_; }
    cp1252::Texto Disciplina() override { return dono_.Disciplina(); }

    void DefinirDisciplina(std::string_view disciplina) override {
        emit dono_.DisciplinaDefinida(ParaQString(disciplina));
    }
    void DefinirProgressoMaximo(int maximo) override { emit dono_.ProgressoMaximo(maximo); }
    void DefinirProgresso(int posicao) override {
        EnviarSaida();
        emit dono_.Progresso(posicao);
    }

    void Avancar(const Andamento& andamento) override {
        const auto agora = std::chrono::steady_clock::now();
        if (enviou_ && agora - ultimo_ < std::chrono::milliseconds(ImportacaoEmSegundoPlano::kIntervaloMs)) {
            return;
        }
        enviou_ = true;
        ultimo_ = agora;
        EnviarSaida();
        emit dono_.Andou(andamento.posicao, andamento.linhasSaida,
                         ParaQString(andamento.fila.substr(0, ImportacaoEmSegundoPlano::kMaximoFila)));
    }

    void Mensagem(std::string_view texto) override { Perguntar(texto, false); }
    void MostrarErro(std::string_view texto) override { Perguntar(texto, true); }

    void DefinirConclusao(std::string_view texto) override { emit dono_.Conclusao(ParaQString(texto)); }
    void MostrarRelatorio(std::string_view relatorio) override {
        EnviarSaida();
        emit dono_.Relatorio(ParaQString(relatorio));
    }
    void HabilitarSaida() override {
        EnviarSaida();
        emit dono_.SaidaHabilitada();
    }

    // The quiz travels in pieces of a fixed size, each made once at that size: growing one array for
    // the whole quiz would copy it over and over.
    void Receber(const format::PedacoQuiz& pedaco) override {
        const auto tamanho = static_cast<qsizetype>(pedaco.texto.size());
        if (!pendente_.isEmpty() && pendente_.size() + tamanho > kPedacoSaida) {
            EnviarSaida();
        }
        if (pendente_.capacity() < tamanho) {
            pendente_.reserve(std::max(kPedacoSaida, tamanho));
        }
        pendente_.append(pedaco.texto.data(), tamanho);
    }

    // Sends on the quiz made since the last call.
    void EnviarSaida() {
        if (!pendente_.isEmpty()) {
            emit dono_.Saida(pendente_);
            pendente_.clear();
        }
    }

  private:
    void Perguntar(std::string_view texto, bool erro) {
        // The window shows the quiz as far as it goes before the box appears.
        EnviarSaida();
        dono_.Perguntar(ParaQString(texto), erro);
    }

    ImportacaoEmSegundoPlano& dono_;
    EstadoImportacao& estado_;
    std::string arquivo_;
    QByteArray pendente_;
    bool enviou_ = false;
    std::chrono::steady_clock::time_point ultimo_;
};

}  // namespace

ImportacaoEmSegundoPlano::ImportacaoEmSegundoPlano(EstadoImportacao& estado, QObject* pai)
    : QObject(pai), estado_(estado) {
    // The program may end while a run goes on: the run stops and its thread is waited for first.
    if (auto* aplicacao = QCoreApplication::instance()) {
        connect(aplicacao, &QCoreApplication::aboutToQuit, this, &ImportacaoEmSegundoPlano::Encerrar);
    }
}

ImportacaoEmSegundoPlano::~ImportacaoEmSegundoPlano() {
    Encerrar();
}

bool ImportacaoEmSegundoPlano::Rodando() const {
    return rodando_;
}

bool ImportacaoEmSegundoPlano::Iniciar(const importacao::DefinicaoLayout& layout, std::string arquivo,
                                       cp1252::Texto disciplina) {
    if (rodando_) {
        return false;
    }
    if (thread_ != nullptr) {
        // The last run has said it is over; its thread is ending, if it has not ended yet.
        thread_->wait();
        thread_.reset();
    }
    {
        const std::lock_guard trava(mutex_);
        estado_.parar = false;
        disciplina_ = std::move(disciplina);
    }
    rodando_ = true;
    thread_.reset(QThread::create([this, &layout, arquivo = std::move(arquivo)]() mutable {
        JanelaRemota janela(*this, estado_, std::move(arquivo));
        QString falha;
        quizarno::importacao::ResumoImportacao resumo;
        try {
            resumo = layout.Importar(janela, janela);
        } catch (const std::exception& e) {
            falha = QString::fromLocal8Bit(e.what());
        }
        emit Achados(resumo.achados, resumo.banco);
        janela.EnviarSaida();
        rodando_ = false;
        emit Terminou(falha);
    }));
    thread_->start();
    return true;
}

void ImportacaoEmSegundoPlano::DefinirDisciplina(cp1252::Texto disciplina) {
    const std::lock_guard trava(mutex_);
    disciplina_ = std::move(disciplina);
}

cp1252::Texto ImportacaoEmSegundoPlano::Disciplina() const {
    const std::lock_guard trava(mutex_);
    return disciplina_;
}

void ImportacaoEmSegundoPlano::Perguntar(const QString& texto, bool erro) {
    std::unique_lock trava(mutex_);
    respondido_ = false;
    emit Mensagem(texto, erro);
    resposta_.wait(trava, [this] { return respondido_ || estado_.parar; });
}

void ImportacaoEmSegundoPlano::Respondido() {
    {
        const std::lock_guard trava(mutex_);
        respondido_ = true;
    }
    resposta_.notify_all();
}

void ImportacaoEmSegundoPlano::Parar() {
    {
        const std::lock_guard trava(mutex_);
        estado_.parar = true;
    }
    resposta_.notify_all();
}

void ImportacaoEmSegundoPlano::Encerrar() {
    Parar();
    if (thread_ != nullptr) {
        thread_->wait();
    }
}

}  // namespace quizarno::gui
