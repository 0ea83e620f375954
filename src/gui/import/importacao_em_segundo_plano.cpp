#include "import/importacao_em_segundo_plano.h"

#include <QCoreApplication>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <exception>

#include "comum/texto_qt.h"
#include "importacao/execucao.h"

namespace quizarno::gui {

namespace {

constexpr qsizetype kPedacoSaida = qsizetype{4} << 20;

// What the window hears of a run, gathered on the run's thread and sent at most every kIntervaloMs: the
// progress, and the quiz made since the last time in pieces of at most kPedacoSaida bytes.
class Mensageiro {
  public:
    explicit Mensageiro(ImportacaoEmSegundoPlano& dono) : dono_(dono) {}

    void Avancar(const importacao::Andamento& andamento) {
        const auto agora = std::chrono::steady_clock::now();
        if (enviou_ && agora - ultimo_ < std::chrono::milliseconds(ImportacaoEmSegundoPlano::kIntervaloMs)) {
            return;
        }
        enviou_ = true;
        ultimo_ = agora;
        EnviarSaida(andamento.quiz->texto);
        emit dono_.Andou(andamento.posicao, andamento.linhasSaida,
                         ParaQString(andamento.fila.substr(0, ImportacaoEmSegundoPlano::kMaximoFila)));
    }

    // Sends on the quiz made since the last call.
    void EnviarSaida(std::string_view quiz) {
        while (enviados_ < quiz.size()) {
            const std::size_t n = std::min(quiz.size() - enviados_, static_cast<std::size_t>(kPedacoSaida));
            emit dono_.Saida(QByteArray(quiz.data() + enviados_, static_cast<qsizetype>(n)));
            enviados_ += n;
        }
    }

  private:
    ImportacaoEmSegundoPlano& dono_;
    std::size_t enviados_ = 0;
    bool enviou_ = false;
    std::chrono::steady_clock::time_point ultimo_;
};

}  // namespace

ImportacaoEmSegundoPlano::ImportacaoEmSegundoPlano(QObject* pai) : QObject(pai) {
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

bool ImportacaoEmSegundoPlano::Iniciar(importacao::TipoLayout layout, std::string arquivo,
                                       const importacao::PadraoFormatacao& marcadores,
                                       cp1252::Texto disciplina, bool guardarBanco) {
    if (rodando_) {
        return false;
    }
    if (thread_ != nullptr) {
        // The last run has said it is over; its thread is ending, if it has not ended yet.
        thread_->wait();
        thread_.reset();
    }
    parar_ = false;
    disciplina_->Definir(std::move(disciplina));
    importacao::PedidoImportacao pedido;
    pedido.banco = importacao::Banco::DoArquivo(std::move(arquivo));
    pedido.ajustes.layout = layout;
    pedido.ajustes.marcadores = marcadores;
    pedido.ajustes.disciplina = disciplina_;
    pedido.ajustes.guardarBanco = guardarBanco;
    pedido.parar = &parar_;
    rodando_ = true;
    thread_.reset(QThread::create([this, pedido = std::move(pedido)]() mutable {
        Mensageiro mensageiro(*this);
        pedido.aoAvancar = [this, &mensageiro](const importacao::Andamento& andamento) {
            if (escuta_) {
                escuta_(andamento);
            }
            mensageiro.Avancar(andamento);
        };
        QString falha;
        std::shared_ptr<importacao::ResultadoImportacao> resultado;
        try {
            resultado = std::make_shared<importacao::ResultadoImportacao>(importacao::Importar(pedido));
            mensageiro.EnviarSaida(resultado->quiz.texto);
        } catch (const std::exception& e) {
            falha = QString::fromLocal8Bit(e.what());
            resultado.reset();
        }
        rodando_ = false;
        emit Terminou(resultado, falha);
    }));
    thread_->start();
    return true;
}

void ImportacaoEmSegundoPlano::DefinirDisciplina(cp1252::Texto disciplina) {
    disciplina_->Definir(std::move(disciplina));
}

void ImportacaoEmSegundoPlano::Parar() {
    parar_ = true;
}

void ImportacaoEmSegundoPlano::Encerrar() {
    Parar();
    if (thread_ != nullptr) {
        thread_->wait();
    }
}

}  // namespace quizarno::gui
