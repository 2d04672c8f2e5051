// Start-up, the splash window and the launcher, driven headless through the scripted
// desktop.
#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <QApplication>
#include <QGuiApplication>
#include <QCloseEvent>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include "platform/numtext.h"
#include "platform/program_folder.h"
#include "platform/testing/scripted.h"
#include "shell/aperturas.h"
#include "common/common.h"
#include "shell/entrada_principal.h"
#include "shell/frmbrisalde.h"
#include "shell/frmprincipio.h"
#include "platform/testing/temp_dir.h"

namespace {

using platform::Event;

// Each text belongs to one of the launcher's pictures, Image1 to Image5 in that order, and the
// description test expects Label7 to show element i while the pointer is over Image(i+1). The
// leading blanks and the CRLF pairs in the last text are part of what Label7 must show, so the
// comparison keeps them byte for byte.
const char* const kDescripciones[] = {
    " El Programa QUINTELAR permite aplicar el método de las dobles masas para contrastar datos entre "
    "dos o mas estaciones pluviométricas entre si.",
    " El Programa VELDORAN realiza la correlación ortogonal entre estaciones y restituye valores de una "
    "estación incompleta a partir de una estación base.",
    " El Programa MIRTALE ajusta a una serie de pluviometrías anuales las leyes de distribución "
    "lognormal, Goodrich, y Gumbel según la que más convenga de acuerdo con los datos de que "
    "dispongamos.",
    " El Programa TIPO define los años secos, medios y húmedos, dando valores mensuales de "
    "precipitación u otro parámetro climático característico de cada uno de ellos.",
    " El Programa ETP permite el cálculo de la evapotranspiración real , la evapotranspiración "
    "potencial y balance de agua en el suelo.\r\n\r\n El Programa BALANCE realiza un balance de agua a "
    "partir de los datos obtenidos anteriormente.",
};

// The expected texts hold accented letters written as UTF-8, so they are read as UTF-8 before
// being compared with the widgets' QString texts.
QString u(const char* s) { return QString::fromUtf8(s); }

// Looks up a descendant of w by object name and type. A missing or differently typed child records
// a non-fatal failure that names it and returns null, so the test goes on and the caller decides
// whether to stop.
template <typename T>
T* hijo(QWidget& w, const char* name) {
  T* c = w.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(c, nullptr) << name;
  return c;
}

// Collects only the visible top-level windows of type T. A window that has been hidden but is
// still waiting for its deferred deletion is left out, so it does not count as open.
template <typename T>
std::vector<T*> ventanas() {
  std::vector<T*> out;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* t = qobject_cast<T*>(w); t && t->isVisible())
      out.push_back(t);
  return out;
}

// Runs pending deleteLater requests at once. The tests run no event loop between steps, so without
// this a closed window would still exist and the QPointer isNull checks would fail.
void borrarPendientes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Delivers a buttonless mouse move synchronously at p in the widget's own coordinates, (5,5) by
// default, with the matching global position. The effect is therefore visible as soon as the call
// returns.
void mover(QWidget& w, QPoint p = {5, 5}) {
  QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(w.mapToGlobal(p)), Qt::NoButton, Qt::NoButton,
                Qt::NoModifier);
  QApplication::sendEvent(&w, &e);
}

// Sends a left press and then a release at (10,10), the pair a click on a picture label reacts to.
// The release carries NoButton as its button state, because no button is held once it is released.
void pulsar(QWidget& w) {
  const QPointF p(10, 10);
  QMouseEvent press(QEvent::MouseButtonPress, p, w.mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(&w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, p, w.mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(&w, &release);
}

// Gives the top-left corner that centres w on the primary screen, for example (560, 240) for an
// 800x600 window on a 1920x1080 screen at the origin. Integer division rounds an odd margin down.
QPoint centrada(const QWidget& w) {
  const QRect s = QGuiApplication::primaryScreen()->geometry();
  return {s.left() + (s.width() - w.width()) / 2, s.top() + (s.height() - w.height()) / 2};
}

// A window whose closing code asks a question: it must never run when the program ends.
class VentanaQuePregunta : public QWidget {
 protected:
  // Asks through the desktop before closing, so if ending the program ran this window's closing
  // code, the Salir test would see a question it does not expect.
  void closeEvent(QCloseEvent* e) override {
    platform::desktop().ask("¿Cerrar?", "Salir");
    e->accept();
  }
};

class Ventanas : public ::testing::Test {
 protected:
  // Points the program folder at a fresh temporary directory and empties every opener hook, so
  // that no hook from an earlier test stays installed. It also remembers the working directory,
  // because several tests change it.
  void SetUp() override {
    platform::setProgramFolder(tmp.str());
    aperturas() = Aperturas();
    previo = std::filesystem::current_path();
  }
  // Deletes any splash or launcher still open, including those the code under test created itself,
  // resets the hooks and restores the working directory. It then checks that the scripted desktop
  // consumed every step it was given.
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<frmBrisalde*>(w) || qobject_cast<frmPrincipio*>(w)) w->deleteLater();
    borrarPendientes();
    aperturas() = Aperturas();
    std::filesystem::current_path(previo);
    EXPECT_TRUE(desktop.exhausted());
  }
  // tmp is the per-test program folder, desktop records the windows shown and answers questions,
  // and previo is the working directory to restore.
  platform::TempDir tmp;
  platform::ScriptedDesktop desktop;
  std::filesystem::path previo;
};

TEST_F(Ventanas, MainRecordsTheProgramFolderMakesItCurrentAndShowsTheSplash) {
  // The working directory starts at "/", so that Main making the program folder current can be
  // seen.
  std::filesystem::current_path("/");
  // -1 so that Main setting it back to 0 can be detected.
  error_fichero = -1;
  Main();
  // current_path returns the resolved path, while tmp.str() may go through symbolic links, so the
  // comparison uses the canonical form.
  const std::string carpeta = std::filesystem::canonical(tmp.str()).string();
  EXPECT_EQ(std::filesystem::current_path().string(), carpeta);
  EXPECT_EQ(error_fichero, 0);
  EXPECT_EQ(path_inicial, carpeta);
  // These two keep the folder exactly as it was given, not canonicalised.
  EXPECT_EQ(path_programa, tmp.str());
  EXPECT_EQ(path_mirtale, tmp.str());
  // Main shows exactly one window, the splash, modeless and with an empty caption.
  const std::vector<Event> esperados = {{Event::Kind::Modeless, "frmBrisalde", ""}};
  EXPECT_EQ(desktop.events, esperados);
  ASSERT_EQ(ventanas<frmBrisalde>().size(), 1u);
  // Start-up leaves the month names to the workbench.
  EXPECT_EQ(meses[1], "");
}

TEST_F(Ventanas, SplashCaptionsTooltipsAndPosition) {
  frmBrisalde splash;
  EXPECT_EQ(splash.windowTitle(), QString());
  const std::pair<const char*, const char*> botones[] = {
      {"Entrar", "Entrar en el Programa"}, {"Acerca de ...", "Información del Programa"}, {"Salir", "Salir del Programa"}};
  for (int i = 0; i < 3; ++i) {
    // The buttons are named Command1 to Command3 and are expected in the order given in botones.
    auto* b = hijo<QPushButton>(splash, ("Command" + std::to_string(i + 1)).c_str());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->text(), u(botones[i].first));
    EXPECT_EQ(b->toolTip(), u(botones[i].second));
  }
  auto* label2 = hijo<QLabel>(splash, "Label2");
  auto* label3 = hijo<QLabel>(splash, "Label3");
  ASSERT_TRUE(label2 && label3);
  EXPECT_EQ(label2->text(), u("BRISALDE  V 3.0 Win"));
  EXPECT_EQ(label2->font().family(), u("Arial Black"));
  EXPECT_EQ(label3->text(), u("Conjunto de Programas integrados para el tratamiento de series hidrológicas y "
                              "evaluación de aportaciones hídricas subterráneas"));
  EXPECT_EQ(label3->font().family(), u("Arial Narrow"));
  for (const char* n : {"Label1", "Label4", "Label5"}) {
    auto* l = hijo<QLabel>(splash, n);
    ASSERT_NE(l, nullptr);
    EXPECT_FALSE(l->text().isEmpty()) << n;
  }
  for (const char* n : {"Image1", "Image2", "Image3", "Image4"}) {
    auto* l = hijo<QLabel>(splash, n);
    ASSERT_NE(l, nullptr);
    EXPECT_FALSE(l->pixmap().isNull()) << n;
  }
  // The splash is centred by its constructor, before it is ever shown.
  EXPECT_EQ(splash.pos(), centrada(splash));
}

// The bytes of the X window's property `nombre` (at most 1 KiB); empty when it has none.
std::string propiedadX(xcb_connection_t* conexion, xcb_window_t ventana, const std::string& nombre) {
  // only_if_exists is set, so a name that was never interned gives no atom, and with it no value,
  // instead of creating a new atom. The length 256 counts 32-bit units, hence the 1 KiB limit. xcb
  // allocates both replies with malloc, so they are released with free.
  xcb_intern_atom_reply_t* atomo = xcb_intern_atom_reply(
      conexion, xcb_intern_atom(conexion, 1, static_cast<uint16_t>(nombre.size()), nombre.c_str()), nullptr);
  if (!atomo) return {};
  xcb_get_property_reply_t* r = xcb_get_property_reply(
      conexion, xcb_get_property(conexion, 0, ventana, atomo->atom, XCB_ATOM_ANY, 0, 256), nullptr);
  std::free(atomo);
  std::string out;
  // xcb_get_property_value_length already gives bytes for 8-bit and for 32-bit properties alike.
  if (r) out.assign(static_cast<const char*>(xcb_get_property_value(r)), xcb_get_property_value_length(r));
  std::free(r);
  return out;
}

// The decorations that the window's motif hints ask of a window manager (0: no title bar nor
// border); nullopt when the hints leave them to it, which then decorates the window fully.
std::optional<uint32_t> decoracionesX(xcb_connection_t* conexion, xcb_window_t ventana) {
  // Only the first three 32-bit fields are read: flags, functions and decorations. A property
  // shorter than 12 bytes is treated as no hint.
  const std::string hints = propiedadX(conexion, ventana, "_MOTIF_WM_HINTS");
  uint32_t campos[3] = {};
  if (hints.size() < sizeof campos) return std::nullopt;
  std::memcpy(campos, hints.data(), sizeof campos);
  // Flags with this bit set make the third field count. For example, flags 2 with decorations 0
  // returns 0, and flags 0 returns nullopt whatever the third field holds.
  constexpr uint32_t kDecoraciones = 1u << 1;  // MWM_HINTS_DECORATIONS: the third field counts
  if (!(campos[0] & kDecoraciones)) return std::nullopt;
  return campos[2];
}

// The splash window has no caption at all: no title bar, since a window manager would write
// the program's name in an empty one. The launcher keeps its title bar and caption.
TEST_F(Ventanas, TheSplashHasNoTitleBarAndTheLauncherKeepsItsCaption) {
  frmBrisalde splash;
  frmPrincipio principio;
  EXPECT_TRUE(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(splash.windowTitle(), QString());
  EXPECT_FALSE(principio.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(principio.windowTitle(), u("Paquete BRISALDE"));
}

// The same on the X windows themselves, as a window manager reads them (the run under an X
// server): the splash asks for no decorations, the launcher for its title bar.
TEST_F(Ventanas, OnXTheSplashAsksForNoTitleBar) {
  // Under any other platform, such as offscreen, there is no X connection and the test is skipped.
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* conexion = x11 && QGuiApplication::platformName() == u("xcb") ? x11->connection() : nullptr;
  if (!conexion) GTEST_SKIP() << "the X windows are checked under an X server";
  frmBrisalde splash;
  frmPrincipio principio;
  // winId creates the native window, so its properties can be read without showing it.
  EXPECT_EQ(decoracionesX(conexion, static_cast<xcb_window_t>(splash.winId())), std::optional<uint32_t>(0));
  EXPECT_NE(decoracionesX(conexion, static_cast<xcb_window_t>(principio.winId())), std::optional<uint32_t>(0));
  EXPECT_EQ(propiedadX(conexion, static_cast<xcb_window_t>(principio.winId()), "_NET_WM_NAME"), "Paquete BRISALDE");
}

// The first paint draws the background straight onto the window; later ones copy it from a
// picture made then. Both give the same window.
TEST_F(Ventanas, SplashLooksTheSameDrawnStraightOrFromItsPicture) {
  frmBrisalde splash;
  // The first grab paints the background straight onto the window, and the second copies it from
  // the picture made during the first.
  const QImage primera = splash.grab().toImage();
  const QImage despues = splash.grab().toImage();
  ASSERT_EQ(primera.size(), QSize(800, 600));
  EXPECT_TRUE(primera == despues);
}

// What start-up does not need stays out of it: the program links neither Qt Charts (with the
// OpenGL widgets it brings) nor Qt Print Support; its modules load them on first use.
TEST(StartUp, TheProgramLinksNeitherQtChartsNorQtPrintSupport) {
  // Runs ldd on the built program binary, in the directory the build passes in. The single quotes
  // keep the path as one argument.
  const std::string orden = "ldd '" + std::string(BRISALDE_PROGRAM_DIR) + "/brisalde'";
  FILE* ldd = ::popen(orden.c_str(), "r");
  ASSERT_NE(ldd, nullptr);
  std::string bibliotecas;
  char trozo[4096];
  // Reads the whole listing in 4 KiB chunks, until fread returns 0 at end of file.
  for (size_t n; (n = std::fread(trozo, 1, sizeof trozo, ldd)) > 0;) bibliotecas.append(trozo, n);
  // pclose gives ldd's exit status. A nonzero status means the listing cannot be trusted, so the
  // test stops and prints it.
  ASSERT_EQ(::pclose(ldd), 0) << bibliotecas;
  // This positive check keeps an empty or wrong listing from passing the absence checks below by
  // default.
  EXPECT_NE(bibliotecas.find("libQt6Widgets"), std::string::npos) << bibliotecas;
  for (const char* fuera : {"libQt6Charts", "libQt6OpenGLWidgets", "libQt6PrintSupport"})
    EXPECT_EQ(bibliotecas.find(fuera), std::string::npos) << fuera;
}

TEST_F(Ventanas, EntrarShowsTheLauncherAndClosesTheSplashLeavingTheAboutBox) {
  QWidget acerca;
  acerca.setObjectName("frmAbout");
  // The about box is reached only through this hook, which shows it as an ordinary modeless
  // window.
  aperturas().acerca_de = [&] { platform::desktop().showModeless(acerca); };
  QPointer<frmBrisalde> splash = new frmBrisalde;
  desktop.showModeless(*splash);
  hijo<QPushButton>(*splash, "Command2")->click();
  EXPECT_TRUE(splash->isVisible());  // the about box does not replace the splash
  hijo<QPushButton>(*splash, "Command1")->click();
  borrarPendientes();
  // Entrar deletes the splash with deleteLater, and flushing the deferred deletions makes the
  // QPointer null.
  EXPECT_TRUE(splash.isNull());
  // The order matters: splash, then about box, then the launcher with its caption.
  const std::vector<Event> esperados = {{Event::Kind::Modeless, "frmBrisalde", ""},
                                        {Event::Kind::Modeless, "frmAbout", ""},
                                        {Event::Kind::Modeless, "frmPrincipio", "Paquete BRISALDE"}};
  EXPECT_EQ(desktop.events, esperados);
  EXPECT_EQ(ventanas<frmPrincipio>().size(), 1u);
  EXPECT_TRUE(acerca.isVisible());
}

TEST_F(Ventanas, AcercaDeWithoutAnAboutBoxDoesNothing) {
  frmBrisalde splash;
  // SetUp emptied the acerca_de hook, so the click has nothing to call and records nothing.
  hijo<QPushButton>(splash, "Command2")->click();
  EXPECT_TRUE(desktop.events.empty());
}

TEST_F(Ventanas, PantallaInicialGivesBackTheSplashCentredAgain) {
  QPointer<frmPrincipio> principio = new frmPrincipio;
  principio->move(3, 4);
  desktop.showModeless(*principio);
  auto* boton = hijo<QPushButton>(*principio, "Command1");
  ASSERT_NE(boton, nullptr);
  EXPECT_EQ(boton->text(), u("Pantalla Inicial"));
  EXPECT_EQ(boton->toolTip(), u("Volver a la pantalla inicial"));
  boton->click();
  borrarPendientes();
  // The launcher deletes itself, and a new splash takes its place, centred again.
  EXPECT_TRUE(principio.isNull());
  const auto splash = ventanas<frmBrisalde>();
  ASSERT_EQ(splash.size(), 1u);
  EXPECT_EQ(splash[0]->pos(), centrada(*splash[0]));
  EXPECT_EQ(desktop.events.back(), (Event{Event::Kind::Modeless, "frmBrisalde", ""}));
}

TEST_F(Ventanas, DescriptionsFollowThePointerAndTheBackgroundEmptiesThem) {
  frmPrincipio principio;
  EXPECT_EQ(principio.windowTitle(), u("Paquete BRISALDE"));
  auto* label7 = hijo<QLabel>(principio, "Label7");
  ASSERT_NE(label7, nullptr);
  // The description label starts empty, before any movement.
  EXPECT_EQ(label7->text(), QString());
  for (int i = 0; i < 5; ++i) {
    auto* imagen = hijo<QLabel>(principio, ("Image" + std::to_string(i + 1)).c_str());
    ASSERT_NE(imagen, nullptr);
    EXPECT_EQ(imagen->size(), QSize(300, 120));
    mover(*imagen);
    EXPECT_EQ(label7->text(), u(kDescripciones[i])) << "Image" << i + 1;
    // A second movement inside the same picture sets the same text again, and it must stay
    // unchanged.
    mover(*imagen, {40, 60});  // set again at every movement, unchanged
    EXPECT_EQ(label7->text(), u(kDescripciones[i]));
  }
  // From one picture straight onto another, then over the description itself.
  mover(*hijo<QLabel>(principio, "Image2"));
  EXPECT_EQ(label7->text(), u(kDescripciones[1]));
  // Moving onto the description label itself keeps the last description.
  mover(*label7);
  EXPECT_EQ(label7->text(), u(kDescripciones[1]));
  // A point on the launcher's own background clears the description.
  mover(principio, {990, 600});
  EXPECT_EQ(label7->text(), QString());
  EXPECT_TRUE(desktop.events.empty());
}

TEST_F(Ventanas, PicturesCallTheirOpenersOrNothing) {
  frmPrincipio principio;
  // No tool installed yet: a click opens nothing.
  for (int i = 1; i <= 4; ++i) pulsar(*hijo<QLabel>(principio, ("Image" + std::to_string(i)).c_str()));
  EXPECT_TRUE(desktop.events.empty());

  std::vector<std::string> abiertas;
  aperturas().dm_inicio = [&] { abiertas.push_back("dm_inicio"); };
  aperturas().cor_inicio = [&] { abiertas.push_back("cor_inicio"); };
  aperturas().entrada_mirtale = [&] { abiertas.push_back("entrada_mirtale"); };
  aperturas().ti_principal = [&] { abiertas.push_back("ti_principal"); };
  // The hook reads meses[1] and separador_decimal at call time, which proves that Image5 fills
  // them before it calls entrada.
  aperturas().entrada = [&] { abiertas.push_back("entrada " + meses[1] + " " + separador_decimal); };
  for (int i = 1; i <= 5; ++i) pulsar(*hijo<QLabel>(principio, ("Image" + std::to_string(i)).c_str()));
  const std::vector<std::string> esperadas = {"dm_inicio", "cor_inicio", "entrada_mirtale", "ti_principal",
                                              "entrada Octubre " + std::string(1, platform::decimalSeparator())};
  EXPECT_EQ(abiertas, esperadas);
}

TEST_F(Ventanas, IniciarEtpFillsMonthsAndSeparatorAtEveryOpening) {
  frmPrincipio principio;
  for (const char sep : {',', '.'}) {
    platform::ScopedDecimalSeparator scoped(sep);
    // Both are cleared before each click, so the values checked must come from that click. meses
    // is indexed from 1, and index 0 stays empty.
    meses = {};
    separador_decimal.clear();
    principio.Image5_Click();
    EXPECT_EQ(separador_decimal, std::string(1, sep));
    EXPECT_EQ(meses[0], "");
    EXPECT_EQ(meses[1], "Octubre");
    EXPECT_EQ(meses[12], "Septiembre");
  }
  EXPECT_TRUE(desktop.events.empty());  // no workbench yet: nothing else is shown
}

TEST_F(Ventanas, SalirEndsTheProgramWithOtherWindowsOpenAndAsksNothing) {
  QPointer<frmBrisalde> splash = new frmBrisalde;
  desktop.showModeless(*splash);
  VentanaQuePregunta acerca;
  acerca.setObjectName("frmAbout");
  desktop.showModeless(acerca);
  VentanaQuePregunta resultados;
  resultados.setObjectName("dm_informe");
  desktop.showModeless(resultados);
  // The initial path is the folder, and the working directory is moved to "/", so that Salir
  // returning to path_inicial can be seen.
  path_inicial = tmp.str();
  std::filesystem::current_path("/");
  desktop.events.clear();

  // A 0 ms timer queues the click so that it runs inside exec below. Salir must then end that loop
  // with exit code 0.
  QTimer::singleShot(0, [&] { hijo<QPushButton>(*splash, "Command3")->click(); });
  // Ends the test's own event loop; a guard stops it should Salir not end it.
  bool colgado = false;
  // If Salir does not end the loop within 5 seconds, the guard ends it with code 1 and marks the
  // run as hung.
  QTimer guarda;
  guarda.setSingleShot(true);
  QObject::connect(&guarda, &QTimer::timeout, [&] {
    colgado = true;
    QCoreApplication::exit(1);
  });
  guarda.start(5000);
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(colgado);
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::canonical(tmp.str()));
  EXPECT_TRUE(desktop.events.empty());  // no question, no closing code
  // Ending the program does not close the other windows, so their closing code, which would ask,
  // never runs.
  EXPECT_TRUE(acerca.isVisible() && resultados.isVisible());
  // Deletes the splash if it still exists, since Salir leaves it in place. Deleting a null
  // QPointer's target does nothing.
  delete splash.data();
}

}  // namespace
