// Written by solvira-zorvela from data/Zorvela/_Zorvela.txt. Do not edit.
// clang-format off
#pragma once

#include "core/localization/ZorvelaManager.h"

namespace solvira {

struct ZorvelaText {
	/// start, selecionarFase, btn_ready
	struct General {
		/// Start
		static QString start() { return ZorvelaManager::localizedString(0); }
		/// Choose a level
		static QString selecionarFase() { return ZorvelaManager::localizedString(1); }
		/// Ready
		static QString btn_ready() { return ZorvelaManager::localizedString(2); }
		/// Loading...
		static QString txt_loading() { return ZorvelaManager::localizedString(3); }
		/// Play
		static QString btn_play() { return ZorvelaManager::localizedString(4); }
		/// Sign in
		static QString btn_login() { return ZorvelaManager::localizedString(5); }
		/// Sign out
		static QString btn_logout() { return ZorvelaManager::localizedString(6); }
		/// Sound effects
		static QString btn_SFX() { return ZorvelaManager::localizedString(7); }
		/// Music
		static QString btn_music() { return ZorvelaManager::localizedString(8); }
		/// House
		static QString btn_casa() { return ZorvelaManager::localizedString(9); }
		/// Exit
		static QString btn_exit() { return ZorvelaManager::localizedString(10); }
		/// Contact us
		static QString btn_feedBack() { return ZorvelaManager::localizedString(11); }
		/// Endless mode
		static QString btn_Infinito() { return ZorvelaManager::localizedString(12); }
		/// Back
		static QString btn_return() { return ZorvelaManager::localizedString(13); }
		/// Delete
		static QString btn_apagar() { return ZorvelaManager::localizedString(14); }
		/// No
		static QString btn_nao() { return ZorvelaManager::localizedString(15); }
		/// Yes
		static QString btn_sim() { return ZorvelaManager::localizedString(16); }
		/// Next level
		static QString btn_proximaFase() { return ZorvelaManager::localizedString(17); }
		/// Play again
		static QString btn_jogarNovamente() { return ZorvelaManager::localizedString(18); }
		/// Restart
		static QString btn_reiniciar() { return ZorvelaManager::localizedString(19); }
		/// Restart this level?
		static QString titulo_reiniciar() { return ZorvelaManager::localizedString(20); }
		/// Go back to the house?
		static QString titulo_voltarCasa() { return ZorvelaManager::localizedString(21); }
		/// Choose the difficulty
		static QString selecionarNivel() { return ZorvelaManager::localizedString(22); }
		/// Beginner
		static QString btn_iniciante() { return ZorvelaManager::localizedString(23); }
		/// Intermediate
		static QString btn_intermediario() { return ZorvelaManager::localizedString(24); }
		/// Advanced
		static QString btn_avancado() { return ZorvelaManager::localizedString(25); }
		/// Tap to continue
		static QString tuti_continue() { return ZorvelaManager::localizedString(26); }
		/// Next
		static QString btn_proximo() { return ZorvelaManager::localizedString(27); }
		/// Level
		static QString titulo_fase() { return ZorvelaManager::localizedString(28); }
		/// Endless
		static QString titulo_infinito() { return ZorvelaManager::localizedString(29); }
		/// Three
		static QString contagem3s() { return ZorvelaManager::localizedString(30); }
		/// Two
		static QString contagem2s() { return ZorvelaManager::localizedString(31); }
		/// One
		static QString contagem1s() { return ZorvelaManager::localizedString(32); }
		/// You are signed in.
		static QString logged_in() { return ZorvelaManager::localizedString(33); }
		/// You are signed out.
		static QString logged_out() { return ZorvelaManager::localizedString(34); }
		/// We could not sign you in. Please try again.
		static QString login_error() { return ZorvelaManager::localizedString(35); }
		/// Sign-in cancelled
		static QString login_cancelled() { return ZorvelaManager::localizedString(36); }
		/// Learn more
		static QString btn_saibamais() { return ZorvelaManager::localizedString(37); }
		/// Do you really want to leave?
		static QString titulo_confirmaSair() { return ZorvelaManager::localizedString(38); }
		/// Continue
		static QString btn_continuar() { return ZorvelaManager::localizedString(39); }
		/// Sign in with Facebook
		static QString btn_login_FACEBOOK() { return ZorvelaManager::localizedString(40); }
		/// Sign out of Facebook
		static QString btn_logout_FACEBOOK() { return ZorvelaManager::localizedString(41); }
		/// Sign in with Google
		static QString btn_login_GOOGLE() { return ZorvelaManager::localizedString(42); }
		/// Sign out of Google
		static QString btn_logout_GOOGLE() { return ZorvelaManager::localizedString(43); }
		/// Sign in with Apple
		static QString btn_login_APPLE() { return ZorvelaManager::localizedString(44); }
		/// Sign out of Apple
		static QString btn_logout_APPLE() { return ZorvelaManager::localizedString(45); }
	};

	/// aviso_colocarNome, aviso_tipoFato, aviso_dataInvalida
	struct Avisos {
		/// Please enter the name to continue.
		static QString aviso_colocarNome() { return ZorvelaManager::localizedString(46); }
		/// Please choose the kind of event.
		static QString aviso_tipoFato() { return ZorvelaManager::localizedString(47); }
		/// This date is not valid. Please check the day, month and year.
		static QString aviso_dataInvalida() { return ZorvelaManager::localizedString(48); }
		/// The date is correct.
		static QString aviso_dataValida() { return ZorvelaManager::localizedString(49); }
		/// Please enter the date of birth.
		static QString aviso_adicioneData() { return ZorvelaManager::localizedString(50); }
		/// Please say in a few words what happened.
		static QString aviso_fatoTexto() { return ZorvelaManager::localizedString(51); }
		/// The date is wrong or incomplete. Use day/month/year, as in 25/03/1950.
		static QString aviso_dataIncorreta_Incompleta() { return ZorvelaManager::localizedString(52); }
		/// The date is incomplete. Use day/month/year, as in 25/03/1950.
		static QString aviso_dataIncompleta() { return ZorvelaManager::localizedString(53); }
		/// The day must be between 1 and 31.
		static QString aviso_diaInvalido() { return ZorvelaManager::localizedString(54); }
		/// The month must be between 1 and 12.
		static QString aviso_mesInvalido() { return ZorvelaManager::localizedString(55); }
		/// The year must be between 1800
		static QString aviso_anoInvalido() { return ZorvelaManager::localizedString(56); }
		/// In this month, the day must be between
		static QString aviso_diaDoMesInvalido() { return ZorvelaManager::localizedString(57); }
		/// Please write the fun fact before saving.
		static QString aviso_curisidadeInvalida() { return ZorvelaManager::localizedString(58); }
		/// Someone in the tree already has this name. Add a surname or a nickname.
		static QString aviso_nomeExiste() { return ZorvelaManager::localizedString(59); }
		/// This person already has both parents in the tree.
		static QString aviso_pais() { return ZorvelaManager::localizedString(60); }
		/// This person already has a spouse in the tree.
		static QString aviso_conjuge() { return ZorvelaManager::localizedString(61); }
		/// A spouse's own family cannot be added.
		static QString aviso_familiaConjuge() { return ZorvelaManager::localizedString(62); }
		/// Someone with both parents and children in the tree cannot be removed. Remove the children first.
		static QString aviso_apagarTendoPaiEFillho() { return ZorvelaManager::localizedString(63); }
		/// To remove this person, remove their spouse first.
		static QString aviso_apagarComConjuge() { return ZorvelaManager::localizedString(64); }
		/// This name is too short. Please add a few more letters.
		static QString aviso_nomeTamanho() { return ZorvelaManager::localizedString(65); }
		/// Each person can have only one birth and one death.
		static QString aviso_fatoNascimentoFalecimento() { return ZorvelaManager::localizedString(66); }
		/// This timeline is already full.
		static QString aviso_maximoFato() { return ZorvelaManager::localizedString(67); }
		/// Please enter the date of the event.
		static QString aviso_fatoData() { return ZorvelaManager::localizedString(68); }
		/// The date cannot be earlier than the birth.
		static QString aviso_dataNascimento() { return ZorvelaManager::localizedString(69); }
		/// Turn the sound on to hear the instructions.
		static QString aviso_som() { return ZorvelaManager::localizedString(70); }
		/// Your tree came from an older version and could not be opened. Let's start a new one.
		static QString aviso_arvoreAntiga() { return ZorvelaManager::localizedString(71); }
	};

	/// tuto_ajuda, tuto_menu, tuto_reiniciar
	struct Tutorial {
		/// Tap here whenever you need help.
		static QString tuto_ajuda() { return ZorvelaManager::localizedString(72); }
		/// Tap here to pause and open the menu.
		static QString tuto_menu() { return ZorvelaManager::localizedString(73); }
		/// Tap here to restart the level.
		static QString tuto_reiniciar() { return ZorvelaManager::localizedString(74); }
		/// Tap here to go back.
		static QString tuto_voltar() { return ZorvelaManager::localizedString(75); }
		/// Tap here to go back to the house.
		static QString tuto_casa() { return ZorvelaManager::localizedString(76); }
		/// Tap here to return to the centre of the tree.
		static QString tuto_centralizar() { return ZorvelaManager::localizedString(77); }
		/// Tap here to see your profile.
		static QString tuto_perfil() { return ZorvelaManager::localizedString(78); }
		/// Tap here to see the shopping list again.
		static QString tuto_lista() { return ZorvelaManager::localizedString(79); }
		/// Add this person's father or mother.
		static QString tuto_arvore_pais() { return ZorvelaManager::localizedString(80); }
		/// Add this person's husband or wife.
		static QString tuto_arvore_conjuge() { return ZorvelaManager::localizedString(81); }
		/// Change this person's name, date or photo.
		static QString tuto_arvore_editar() { return ZorvelaManager::localizedString(82); }
		/// Add this person's children.
		static QString tuto_arvore_filhos() { return ZorvelaManager::localizedString(83); }
		/// Tap a person to add relatives. Drag the screen to see the whole tree.
		static QString tuto_arvore_instrucoes() { return ZorvelaManager::localizedString(84); }
		/// Start with yourself: enter your name.
		static QString tuto_arvore_nome() { return ZorvelaManager::localizedString(85); }
		/// The shopping list takes you to the market.
		static QString tuto_casa_gameMercado() { return ZorvelaManager::localizedString(86); }
		/// The album opens your family tree.
		static QString tuto_casa_gameArvore() { return ZorvelaManager::localizedString(87); }
		/// The mat is the place to breathe and relax.
		static QString tuto_casa_gameRespiracao() { return ZorvelaManager::localizedString(88); }
		/// The kittens are waiting for their food.
		static QString tuto_casa_gameGato() { return ZorvelaManager::localizedString(89); }
		/// Tap the floor to walk, and tap objects to discover the activities.
		static QString tuto_casa_instrucoes() { return ZorvelaManager::localizedString(90); }
		/// Tap each kitten to give it a biscuit. Each one eats only once!
		static QString tuto_gato_instrucao() { return ZorvelaManager::localizedString(91); }
		/// Walk to the shelves, drag the products on your list into the cart and go to the checkout.
		static QString tuto_mercado_instrucao() { return ZorvelaManager::localizedString(92); }
		/// Type the word before you reach the obstacle.
		static QString tuto_corrida_instrucao() { return ZorvelaManager::localizedString(93); }
		/// Memorise the list. Drag the items into the order you find easiest to remember.
		static QString tuto_reoganizarLista_instrutacao() { return ZorvelaManager::localizedString(94); }
		/// Use the arrows to walk.
		static QString tuto_controles() { return ZorvelaManager::localizedString(95); }
		/// Push each pot onto a patch of soil, in as few steps as you can.
		static QString tuto_soko_instrucao() { return ZorvelaManager::localizedString(96); }
		/// Sit with your back straight and follow the movements.
		static QString turo_postura_instrucao() { return ZorvelaManager::localizedString(97); }
		/// Skip tutorial
		static QString tuto_general_pularTutorial() { return ZorvelaManager::localizedString(98); }
		/// Replay tutorial
		static QString tuto_general_reverTutorial() { return ZorvelaManager::localizedString(99); }
		/// Keep your head still and move only your eyes.
		static QString tuto_olhos_instrucao() { return ZorvelaManager::localizedString(100); }
		/// Stretch slowly, only as far as is comfortable.
		static QString tuto_autoalong() { return ZorvelaManager::localizedString(101); }
		/// Breathe in as the circle grows, and out as it shrinks.
		static QString tuto_respira_instrucao() { return ZorvelaManager::localizedString(102); }
		/// Look at the camera and smile!
		static QString tuto_foto() { return ZorvelaManager::localizedString(103); }
		/// Zoom in
		static QString tuto_arvore_ZoomIn() { return ZorvelaManager::localizedString(104); }
		/// Zoom out
		static QString tuto_arvore_ZoomOut() { return ZorvelaManager::localizedString(105); }
	};

	/// btn_alteraPerso, titulo_Mercado, descricao_Mercado
	struct Casa {
		/// Change character
		static QString btn_alteraPerso() { return ZorvelaManager::localizedString(106); }
		/// Market
		static QString titulo_Mercado() { return ZorvelaManager::localizedString(107); }
		/// Memorise the list and do the shopping before the market closes.
		static QString descricao_Mercado() { return ZorvelaManager::localizedString(108); }
		/// Family Tree
		static QString titulo_arvore() { return ZorvelaManager::localizedString(109); }
		/// Gather your family's names, dates and photos.
		static QString descricao_arvore() { return ZorvelaManager::localizedString(110); }
		/// Exercises
		static QString titulo_exercicios() { return ZorvelaManager::localizedString(111); }
		/// Gentle movements for your eyes, neck and shoulders.
		static QString descricao_exercicios() { return ZorvelaManager::localizedString(112); }
		/// Kittens
		static QString titulo_gatos() { return ZorvelaManager::localizedString(113); }
		/// Feed every kitten, and none of them twice.
		static QString descricao_gatos() { return ZorvelaManager::localizedString(114); }
		/// Garden
		static QString titulo_sokogarden() { return ZorvelaManager::localizedString(115); }
		/// Push the pots onto the soil and watch the garden bloom.
		static QString descricao_sokogarden() { return ZorvelaManager::localizedString(116); }
		/// Breathing
		static QString btn_respiracao() { return ZorvelaManager::localizedString(117); }
		/// Posture
		static QString btn_postura() { return ZorvelaManager::localizedString(118); }
		/// Race
		static QString titulo_Corrida() { return ZorvelaManager::localizedString(119); }
		/// Type the words to clear the obstacles.
		static QString descricao_Corrida() { return ZorvelaManager::localizedString(120); }
		/// Credits
		static QString btn_credits() { return ZorvelaManager::localizedString(121); }
		/// Notice
		static QString btn_aviso() { return ZorvelaManager::localizedString(122); }
	};

	/// btn_pronto, titulo_criacaoPersonagem, titulo_tipodecabelo
	struct characterCreation {
		/// Done
		static QString btn_pronto() { return ZorvelaManager::localizedString(123); }
		/// Create your character
		static QString titulo_criacaoPersonagem() { return ZorvelaManager::localizedString(124); }
		/// Hair style
		static QString titulo_tipodecabelo() { return ZorvelaManager::localizedString(125); }
		/// Hair colour
		static QString titulo_corCabelo() { return ZorvelaManager::localizedString(126); }
		/// Skin tone
		static QString titulo_corPele() { return ZorvelaManager::localizedString(127); }
	};

	/// btn_irMercado, titulo_caixa, caixaTexto_acerto
	struct Mercado {
		/// Go to the market
		static QString btn_irMercado() { return ZorvelaManager::localizedString(128); }
		/// Checkout
		static QString titulo_caixa() { return ZorvelaManager::localizedString(129); }
		/// Correct products
		static QString caixaTexto_acerto() { return ZorvelaManager::localizedString(130); }
		/// Looks at the list
		static QString caixaTexto_acessoLista() { return ZorvelaManager::localizedString(131); }
		/// Score
		static QString caixaTexto_pontuacao() { return ZorvelaManager::localizedString(132); }
		/// Fruit and vegetables
		static QString titulo_hortiFruti() { return ZorvelaManager::localizedString(133); }
		/// Fridge
		static QString titulo_geladeira() { return ZorvelaManager::localizedString(134); }
		/// Groceries
		static QString titulo_mercearia() { return ZorvelaManager::localizedString(135); }
		/// Toiletries
		static QString titulo_higiene() { return ZorvelaManager::localizedString(136); }
		/// Time is up!
		static QString titulo_tempoAcabou() { return ZorvelaManager::localizedString(137); }
		/// Ready to check out?
		static QString titulo_caixa2() { return ZorvelaManager::localizedString(138); }
	};

	/// hortifruti_banana, hortifruti_milho, hortifruti_laranja
	struct produtosMercado {
		/// Banana
		static QString hortifruti_banana() { return ZorvelaManager::localizedString(139); }
		/// Corn
		static QString hortifruti_milho() { return ZorvelaManager::localizedString(140); }
		/// Orange
		static QString hortifruti_laranja() { return ZorvelaManager::localizedString(141); }
		/// Carrot
		static QString hortifruti_cenoura() { return ZorvelaManager::localizedString(142); }
		/// Tomato
		static QString hortifruti_tomate() { return ZorvelaManager::localizedString(143); }
		/// Potato
		static QString hortifruti_batata() { return ZorvelaManager::localizedString(144); }
		/// Lettuce
		static QString hortifruti_alface() { return ZorvelaManager::localizedString(145); }
		/// Garlic
		static QString hortifruti_alho() { return ZorvelaManager::localizedString(146); }
		/// Onion
		static QString hortifruti_cebola() { return ZorvelaManager::localizedString(147); }
		/// Soda
		static QString geladeira_refri() { return ZorvelaManager::localizedString(148); }
		/// Juice
		static QString geladeira_suco() { return ZorvelaManager::localizedString(149); }
		/// Chicken
		static QString geladeira_frango() { return ZorvelaManager::localizedString(150); }
		/// Butter
		static QString geladeira_manteiga() { return ZorvelaManager::localizedString(151); }
		/// Cheese
		static QString geladeira_queijo() { return ZorvelaManager::localizedString(152); }
		/// Steak
		static QString geladeira_bife() { return ZorvelaManager::localizedString(153); }
		/// Ham
		static QString geladeira_presunto() { return ZorvelaManager::localizedString(154); }
		/// Fish
		static QString geladeira_peixe() { return ZorvelaManager::localizedString(155); }
		/// Milk
		static QString geladeira_leite() { return ZorvelaManager::localizedString(156); }
		/// Bread
		static QString mercearia_pao() { return ZorvelaManager::localizedString(157); }
		/// Jam
		static QString mercearia_geleia() { return ZorvelaManager::localizedString(158); }
		/// Egg
		static QString mercearia_ovo() { return ZorvelaManager::localizedString(159); }
		/// Flour
		static QString mercearia_farinha() { return ZorvelaManager::localizedString(160); }
		/// Pasta
		static QString mercearia_macarrao() { return ZorvelaManager::localizedString(161); }
		/// Coffee
		static QString mercearia_cafe() { return ZorvelaManager::localizedString(162); }
		/// Beans
		static QString mercearia_feijao() { return ZorvelaManager::localizedString(163); }
		/// Rice
		static QString mercearia_arroz() { return ZorvelaManager::localizedString(164); }
		/// Sardines
		static QString mercearia_sardinha() { return ZorvelaManager::localizedString(165); }
		/// Soap
		static QString higiene_sabonete() { return ZorvelaManager::localizedString(166); }
		/// Toothpaste
		static QString higiene_cremeDental() { return ZorvelaManager::localizedString(167); }
		/// Toothbrush
		static QString higiene_escovaDente() { return ZorvelaManager::localizedString(168); }
		/// Toilet paper
		static QString higiene_papelHigienico() { return ZorvelaManager::localizedString(169); }
		/// Skin toner
		static QString higiene_tonicoPele() { return ZorvelaManager::localizedString(170); }
		/// Talcum powder
		static QString higiene_talco() { return ZorvelaManager::localizedString(171); }
		/// Hairspray
		static QString higiene_sprayCabelo() { return ZorvelaManager::localizedString(172); }
		/// Cotton swabs
		static QString higiene_cotonete() { return ZorvelaManager::localizedString(173); }
		/// Shampoo
		static QString higiene_shampoo() { return ZorvelaManager::localizedString(174); }
	};

	/// titulo_reiniciarGato, titulo_parabensGato, titulo_naoAlimentou
	struct Gatos {
		/// That kitten had already eaten. Shall we try again?
		static QString titulo_reiniciarGato() { return ZorvelaManager::localizedString(175); }
		/// Well done! Every kitten has eaten.
		static QString titulo_parabensGato() { return ZorvelaManager::localizedString(176); }
		/// Still to feed:
		static QString titulo_naoAlimentou() { return ZorvelaManager::localizedString(177); }
		/// kittens
		static QString titulo_gatos() { return ZorvelaManager::localizedString(178); }
		/// kitten
		static QString titulo_gato() { return ZorvelaManager::localizedString(179); }
	};

	/// arvore_nome, arvore_nascimento, arvore_profissao
	struct Arvore {
		/// Name
		static QString arvore_nome() { return ZorvelaManager::localizedString(180); }
		/// Date of birth
		static QString arvore_nascimento() { return ZorvelaManager::localizedString(181); }
		/// Occupation
		static QString arvore_profissao() { return ZorvelaManager::localizedString(182); }
		/// Weight
		static QString arvore_peso() { return ZorvelaManager::localizedString(183); }
		/// Confirm
		static QString btn_confirmar() { return ZorvelaManager::localizedString(184); }
		/// Remove person
		static QString btn_removePessoa() { return ZorvelaManager::localizedString(185); }
		/// Add a person
		static QString titulo_adicionaPessoa() { return ZorvelaManager::localizedString(186); }
		/// Add a parent
		static QString titulo_criaPai() { return ZorvelaManager::localizedString(187); }
		/// Add a child
		static QString titulo_criaFilhos() { return ZorvelaManager::localizedString(188); }
		/// Add a spouse
		static QString titulo_criaConjuge() { return ZorvelaManager::localizedString(189); }
		/// Edit
		static QString titulo_edit() { return ZorvelaManager::localizedString(190); }
		/// Event
		static QString btn_fato() { return ZorvelaManager::localizedString(191); }
		/// Fun fact
		static QString btn_curiosidade() { return ZorvelaManager::localizedString(192); }
		/// New fun fact
		static QString btn_criarCuriosidade() { return ZorvelaManager::localizedString(193); }
		/// Edit fun fact
		static QString btn_editarCuriosidade() { return ZorvelaManager::localizedString(194); }
		/// Tell a fun fact about this person
		static QString titulo_criandoEditandoCuriosidade() { return ZorvelaManager::localizedString(195); }
		/// Day
		static QString btn_dia() { return ZorvelaManager::localizedString(196); }
		/// What happened?
		static QString titulo_fato() { return ZorvelaManager::localizedString(197); }
		/// Timeline
		static QString titulo_linhaTempo() { return ZorvelaManager::localizedString(198); }
		/// Edit event
		static QString btn_editeFato() { return ZorvelaManager::localizedString(199); }
		/// Delete event
		static QString btn_apagaFato() { return ZorvelaManager::localizedString(200); }
		/// Leave without saving your changes?
		static QString titulo_confirmarSaida() { return ZorvelaManager::localizedString(201); }
		/// Female
		static QString dropGenero_feminino() { return ZorvelaManager::localizedString(202); }
		/// Male
		static QString dropGenero_masculino() { return ZorvelaManager::localizedString(203); }
		/// Other
		static QString dropGenero_outros() { return ZorvelaManager::localizedString(204); }
		/// Prefer not to say
		static QString dropGenero_naodeclarado() { return ZorvelaManager::localizedString(205); }
		/// Gender
		static QString dropGenero_titulo() { return ZorvelaManager::localizedString(206); }
		/// Birth
		static QString dropFatos_nascimento() { return ZorvelaManager::localizedString(207); }
		/// Marriage
		static QString dropFatos_casamento() { return ZorvelaManager::localizedString(208); }
		/// Death
		static QString dropFatos_falecimento() { return ZorvelaManager::localizedString(209); }
		/// Kind of event
		static QString dropFatos_titulo() { return ZorvelaManager::localizedString(210); }
		/// Parents
		static QString btn_criarPais() { return ZorvelaManager::localizedString(211); }
		/// Spouse
		static QString btn_conjuge() { return ZorvelaManager::localizedString(212); }
		/// Children
		static QString btn_filhos() { return ZorvelaManager::localizedString(213); }
		/// Edit person
		static QString btn_editarPessoa() { return ZorvelaManager::localizedString(214); }
		/// Health
		static QString btn_saude() { return ZorvelaManager::localizedString(215); }
		/// This person's health
		static QString titulo_criandoEditandoSaude() { return ZorvelaManager::localizedString(216); }
		/// If you wish, tick the health conditions this person has or has had.
		static QString text_criandoSaudeDescricao() { return ZorvelaManager::localizedString(217); }
		/// Health history
		static QString btn_HistoricoSaude() { return ZorvelaManager::localizedString(218); }
	};

	/// btn_paraRespiracao
	struct Respiracao {
		/// Stop
		static QString btn_paraRespiracao() { return ZorvelaManager::localizedString(219); }
	};

	/// titulo_respiracao, titulo_olhos, titulo_autoalong
	struct Exercicios {
		/// Breathing
		static QString titulo_respiracao() { return ZorvelaManager::localizedString(220); }
		/// Eyes
		static QString titulo_olhos() { return ZorvelaManager::localizedString(221); }
		/// Stretching
		static QString titulo_autoalong() { return ZorvelaManager::localizedString(222); }
		/// Shoulders
		static QString titulo_ombros() { return ZorvelaManager::localizedString(223); }
		/// Neck
		static QString titulo_pescoco() { return ZorvelaManager::localizedString(224); }
		/// Photo time
		static QString titulo_fotoRA() { return ZorvelaManager::localizedString(225); }
		/// Follow the figure's movements.
		static QString silhueta() { return ZorvelaManager::localizedString(226); }
		/// Sit on a steady chair, with your weight spread evenly on the seat.
		static QString isquios() { return ZorvelaManager::localizedString(227); }
		/// Rest both feet on the floor.
		static QString pes() { return ZorvelaManager::localizedString(228); }
		/// Feel your feet on the floor and your body on the chair.
		static QString apoios_geral() { return ZorvelaManager::localizedString(229); }
		/// Breathe in slowly through your nose.
		static QString along_respirar() { return ZorvelaManager::localizedString(230); }
		/// Breathe out slowly through your mouth.
		static QString along_respirar2() { return ZorvelaManager::localizedString(231); }
		/// Keep breathing calmly, without holding your breath.
		static QString along_respirar3() { return ZorvelaManager::localizedString(232); }
		/// Let's do it again.
		static QString repetir() { return ZorvelaManager::localizedString(233); }
		/// Repeat five times, at your own pace.
		static QString repetir5() { return ZorvelaManager::localizedString(234); }
		/// Find a comfortable position.
		static QString confortavel() { return ZorvelaManager::localizedString(235); }
		/// Notice how your body feels now.
		static QString perceba() { return ZorvelaManager::localizedString(236); }
		/// Well done! You have finished the exercise.
		static QString fim() { return ZorvelaManager::localizedString(237); }
		/// Without moving your head, look slowly to one side and then the other.
		static QString olhos_instru1() { return ZorvelaManager::localizedString(238); }
		/// Sit tall, as if a thread were drawing your head upwards.
		static QString autoalong_instru1() { return ZorvelaManager::localizedString(239); }
		/// Now look up and down. Then close your eyes and rest.
		static QString olhos_instru2() { return ZorvelaManager::localizedString(240); }
		/// Breathe in and slowly raise your arms.
		static QString autoalong_instru2() { return ZorvelaManager::localizedString(241); }
		/// Reach upwards, without straining.
		static QString autoalong_instru3() { return ZorvelaManager::localizedString(242); }
		/// Breathe out and slowly lower your arms.
		static QString autoalong_instru4() { return ZorvelaManager::localizedString(243); }
		/// Let your arms hang loosely by your sides.
		static QString ombros_instru1() { return ZorvelaManager::localizedString(244); }
		/// Breathe in and lift your shoulders towards your ears.
		static QString ombros_instru2() { return ZorvelaManager::localizedString(245); }
		/// Breathe out and let your shoulders drop.
		static QString ombros_instru3() { return ZorvelaManager::localizedString(246); }
		/// Bring your shoulders slowly forwards.
		static QString ombros_instru4() { return ZorvelaManager::localizedString(247); }
		/// Now draw your shoulders back, opening your chest.
		static QString ombros_instru5() { return ZorvelaManager::localizedString(248); }
		/// Roll your shoulders backwards in slow circles.
		static QString ombros_instru6() { return ZorvelaManager::localizedString(249); }
		/// Now roll your shoulders forwards.
		static QString ombros_instru7() { return ZorvelaManager::localizedString(250); }
		/// Stop and relax your shoulders.
		static QString ombros_instru8() { return ZorvelaManager::localizedString(251); }
		/// Look at the camera and get ready to smile!
		static QString foto_instru() { return ZorvelaManager::localizedString(252); }
		/// Take another photo
		static QString foto_repetir() { return ZorvelaManager::localizedString(253); }
		/// Look straight ahead, with your shoulders relaxed.
		static QString pescoco_instru1() { return ZorvelaManager::localizedString(254); }
		/// Imagine your neck is a bamboo cane: steady and supple.
		static QString pescoco_instru2() { return ZorvelaManager::localizedString(255); }
		/// Turn your head slowly to the right.
		static QString pescoco_instru3() { return ZorvelaManager::localizedString(256); }
		/// Come back to the centre.
		static QString pescoco_instru4() { return ZorvelaManager::localizedString(257); }
		/// Turn your head slowly to the left.
		static QString pescoco_instru5() { return ZorvelaManager::localizedString(258); }
		/// Come back to the centre and breathe.
		static QString pescoco_instru6() { return ZorvelaManager::localizedString(259); }
		/// Tilt your right ear towards your shoulder.
		static QString pescoco_instru7() { return ZorvelaManager::localizedString(260); }
		/// Slowly bring your head upright.
		static QString pescoco_instru8() { return ZorvelaManager::localizedString(261); }
		/// Tilt your left ear towards your shoulder.
		static QString pescoco_instru9() { return ZorvelaManager::localizedString(262); }
		/// Bring your head upright again, without hurrying.
		static QString pescoco_instru10() { return ZorvelaManager::localizedString(263); }
		/// Lower your chin towards your chest.
		static QString pescoco_instru11() { return ZorvelaManager::localizedString(264); }
		/// Lift your chin until you are looking ahead.
		static QString pescoco_instru12() { return ZorvelaManager::localizedString(265); }
		/// Relax your neck and take a deep breath.
		static QString pescoco_instru13() { return ZorvelaManager::localizedString(266); }
		/// Respect your limits. If you feel pain or dizziness, stop.
		static QString limite() { return ZorvelaManager::localizedString(267); }
	};

	/// Every string's category and name, in the order of the table.
	static constexpr const char* kNames[] = {
		"General.start",
		"General.selecionarFase",
		"General.btn_ready",
		"General.txt_loading",
		"General.btn_play",
		"General.btn_login",
		"General.btn_logout",
		"General.btn_SFX",
		"General.btn_music",
		"General.btn_casa",
		"General.btn_exit",
		"General.btn_feedBack",
		"General.btn_Infinito",
		"General.btn_return",
		"General.btn_apagar",
		"General.btn_nao",
		"General.btn_sim",
		"General.btn_proximaFase",
		"General.btn_jogarNovamente",
		"General.btn_reiniciar",
		"General.titulo_reiniciar",
		"General.titulo_voltarCasa",
		"General.selecionarNivel",
		"General.btn_iniciante",
		"General.btn_intermediario",
		"General.btn_avancado",
		"General.tuti_continue",
		"General.btn_proximo",
		"General.titulo_fase",
		"General.titulo_infinito",
		"General.contagem3s",
		"General.contagem2s",
		"General.contagem1s",
		"General.logged_in",
		"General.logged_out",
		"General.login_error",
		"General.login_cancelled",
		"General.btn_saibamais",
		"General.titulo_confirmaSair",
		"General.btn_continuar",
		"General.btn_login_FACEBOOK",
		"General.btn_logout_FACEBOOK",
		"General.btn_login_GOOGLE",
		"General.btn_logout_GOOGLE",
		"General.btn_login_APPLE",
		"General.btn_logout_APPLE",
		"Avisos.aviso_colocarNome",
		"Avisos.aviso_tipoFato",
		"Avisos.aviso_dataInvalida",
		"Avisos.aviso_dataValida",
		"Avisos.aviso_adicioneData",
		"Avisos.aviso_fatoTexto",
		"Avisos.aviso_dataIncorreta_Incompleta",
		"Avisos.aviso_dataIncompleta",
		"Avisos.aviso_diaInvalido",
		"Avisos.aviso_mesInvalido",
		"Avisos.aviso_anoInvalido",
		"Avisos.aviso_diaDoMesInvalido",
		"Avisos.aviso_curisidadeInvalida",
		"Avisos.aviso_nomeExiste",
		"Avisos.aviso_pais",
		"Avisos.aviso_conjuge",
		"Avisos.aviso_familiaConjuge",
		"Avisos.aviso_apagarTendoPaiEFillho",
		"Avisos.aviso_apagarComConjuge",
		"Avisos.aviso_nomeTamanho",
		"Avisos.aviso_fatoNascimentoFalecimento",
		"Avisos.aviso_maximoFato",
		"Avisos.aviso_fatoData",
		"Avisos.aviso_dataNascimento",
		"Avisos.aviso_som",
		"Avisos.aviso_arvoreAntiga",
		"Tutorial.tuto_ajuda",
		"Tutorial.tuto_menu",
		"Tutorial.tuto_reiniciar",
		"Tutorial.tuto_voltar",
		"Tutorial.tuto_casa",
		"Tutorial.tuto_centralizar",
		"Tutorial.tuto_perfil",
		"Tutorial.tuto_lista",
		"Tutorial.tuto_arvore_pais",
		"Tutorial.tuto_arvore_conjuge",
		"Tutorial.tuto_arvore_editar",
		"Tutorial.tuto_arvore_filhos",
		"Tutorial.tuto_arvore_instrucoes",
		"Tutorial.tuto_arvore_nome",
		"Tutorial.tuto_casa_gameMercado",
		"Tutorial.tuto_casa_gameArvore",
		"Tutorial.tuto_casa_gameRespiracao",
		"Tutorial.tuto_casa_gameGato",
		"Tutorial.tuto_casa_instrucoes",
		"Tutorial.tuto_gato_instrucao",
		"Tutorial.tuto_mercado_instrucao",
		"Tutorial.tuto_corrida_instrucao",
		"Tutorial.tuto_reoganizarLista_instrutacao",
		"Tutorial.tuto_controles",
		"Tutorial.tuto_soko_instrucao",
		"Tutorial.turo_postura_instrucao",
		"Tutorial.tuto_general_pularTutorial",
		"Tutorial.tuto_general_reverTutorial",
		"Tutorial.tuto_olhos_instrucao",
		"Tutorial.tuto_autoalong",
		"Tutorial.tuto_respira_instrucao",
		"Tutorial.tuto_foto",
		"Tutorial.tuto_arvore_ZoomIn",
		"Tutorial.tuto_arvore_ZoomOut",
		"Casa.btn_alteraPerso",
		"Casa.titulo_Mercado",
		"Casa.descricao_Mercado",
		"Casa.titulo_arvore",
		"Casa.descricao_arvore",
		"Casa.titulo_exercicios",
		"Casa.descricao_exercicios",
		"Casa.titulo_gatos",
		"Casa.descricao_gatos",
		"Casa.titulo_sokogarden",
		"Casa.descricao_sokogarden",
		"Casa.btn_respiracao",
		"Casa.btn_postura",
		"Casa.titulo_Corrida",
		"Casa.descricao_Corrida",
		"Casa.btn_credits",
		"Casa.btn_aviso",
		"characterCreation.btn_pronto",
		"characterCreation.titulo_criacaoPersonagem",
		"characterCreation.titulo_tipodecabelo",
		"characterCreation.titulo_corCabelo",
		"characterCreation.titulo_corPele",
		"Mercado.btn_irMercado",
		"Mercado.titulo_caixa",
		"Mercado.caixaTexto_acerto",
		"Mercado.caixaTexto_acessoLista",
		"Mercado.caixaTexto_pontuacao",
		"Mercado.titulo_hortiFruti",
		"Mercado.titulo_geladeira",
		"Mercado.titulo_mercearia",
		"Mercado.titulo_higiene",
		"Mercado.titulo_tempoAcabou",
		"Mercado.titulo_caixa2",
		"produtosMercado.hortifruti_banana",
		"produtosMercado.hortifruti_milho",
		"produtosMercado.hortifruti_laranja",
		"produtosMercado.hortifruti_cenoura",
		"produtosMercado.hortifruti_tomate",
		"produtosMercado.hortifruti_batata",
		"produtosMercado.hortifruti_alface",
		"produtosMercado.hortifruti_alho",
		"produtosMercado.hortifruti_cebola",
		"produtosMercado.geladeira_refri",
		"produtosMercado.geladeira_suco",
		"produtosMercado.geladeira_frango",
		"produtosMercado.geladeira_manteiga",
		"produtosMercado.geladeira_queijo",
		"produtosMercado.geladeira_bife",
		"produtosMercado.geladeira_presunto",
		"produtosMercado.geladeira_peixe",
		"produtosMercado.geladeira_leite",
		"produtosMercado.mercearia_pao",
		"produtosMercado.mercearia_geleia",
		"produtosMercado.mercearia_ovo",
		"produtosMercado.mercearia_farinha",
		"produtosMercado.mercearia_macarrao",
		"produtosMercado.mercearia_cafe",
		"produtosMercado.mercearia_feijao",
		"produtosMercado.mercearia_arroz",
		"produtosMercado.mercearia_sardinha",
		"produtosMercado.higiene_sabonete",
		"produtosMercado.higiene_cremeDental",
		"produtosMercado.higiene_escovaDente",
		"produtosMercado.higiene_papelHigienico",
		"produtosMercado.higiene_tonicoPele",
		"produtosMercado.higiene_talco",
		"produtosMercado.higiene_sprayCabelo",
		"produtosMercado.higiene_cotonete",
		"produtosMercado.higiene_shampoo",
		"Gatos.titulo_reiniciarGato",
		"Gatos.titulo_parabensGato",
		"Gatos.titulo_naoAlimentou",
		"Gatos.titulo_gatos",
		"Gatos.titulo_gato",
		"Arvore.arvore_nome",
		"Arvore.arvore_nascimento",
		"Arvore.arvore_profissao",
		"Arvore.arvore_peso",
		"Arvore.btn_confirmar",
		"Arvore.btn_removePessoa",
		"Arvore.titulo_adicionaPessoa",
		"Arvore.titulo_criaPai",
		"Arvore.titulo_criaFilhos",
		"Arvore.titulo_criaConjuge",
		"Arvore.titulo_edit",
		"Arvore.btn_fato",
		"Arvore.btn_curiosidade",
		"Arvore.btn_criarCuriosidade",
		"Arvore.btn_editarCuriosidade",
		"Arvore.titulo_criandoEditandoCuriosidade",
		"Arvore.btn_dia",
		"Arvore.titulo_fato",
		"Arvore.titulo_linhaTempo",
		"Arvore.btn_editeFato",
		"Arvore.btn_apagaFato",
		"Arvore.titulo_confirmarSaida",
		"Arvore.dropGenero_feminino",
		"Arvore.dropGenero_masculino",
		"Arvore.dropGenero_outros",
		"Arvore.dropGenero_naodeclarado",
		"Arvore.dropGenero_titulo",
		"Arvore.dropFatos_nascimento",
		"Arvore.dropFatos_casamento",
		"Arvore.dropFatos_falecimento",
		"Arvore.dropFatos_titulo",
		"Arvore.btn_criarPais",
		"Arvore.btn_conjuge",
		"Arvore.btn_filhos",
		"Arvore.btn_editarPessoa",
		"Arvore.btn_saude",
		"Arvore.titulo_criandoEditandoSaude",
		"Arvore.text_criandoSaudeDescricao",
		"Arvore.btn_HistoricoSaude",
		"Respiracao.btn_paraRespiracao",
		"Exercicios.titulo_respiracao",
		"Exercicios.titulo_olhos",
		"Exercicios.titulo_autoalong",
		"Exercicios.titulo_ombros",
		"Exercicios.titulo_pescoco",
		"Exercicios.titulo_fotoRA",
		"Exercicios.silhueta",
		"Exercicios.isquios",
		"Exercicios.pes",
		"Exercicios.apoios_geral",
		"Exercicios.along_respirar",
		"Exercicios.along_respirar2",
		"Exercicios.along_respirar3",
		"Exercicios.repetir",
		"Exercicios.repetir5",
		"Exercicios.confortavel",
		"Exercicios.perceba",
		"Exercicios.fim",
		"Exercicios.olhos_instru1",
		"Exercicios.autoalong_instru1",
		"Exercicios.olhos_instru2",
		"Exercicios.autoalong_instru2",
		"Exercicios.autoalong_instru3",
		"Exercicios.autoalong_instru4",
		"Exercicios.ombros_instru1",
		"Exercicios.ombros_instru2",
		"Exercicios.ombros_instru3",
		"Exercicios.ombros_instru4",
		"Exercicios.ombros_instru5",
		"Exercicios.ombros_instru6",
		"Exercicios.ombros_instru7",
		"Exercicios.ombros_instru8",
		"Exercicios.foto_instru",
		"Exercicios.foto_repetir",
		"Exercicios.pescoco_instru1",
		"Exercicios.pescoco_instru2",
		"Exercicios.pescoco_instru3",
		"Exercicios.pescoco_instru4",
		"Exercicios.pescoco_instru5",
		"Exercicios.pescoco_instru6",
		"Exercicios.pescoco_instru7",
		"Exercicios.pescoco_instru8",
		"Exercicios.pescoco_instru9",
		"Exercicios.pescoco_instru10",
		"Exercicios.pescoco_instru11",
		"Exercicios.pescoco_instru12",
		"Exercicios.pescoco_instru13",
		"Exercicios.limite",
	};
};

}  // namespace solvira
