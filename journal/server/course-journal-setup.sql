-- The results journal on a lab's PostgreSQL server: its tables, and the two
-- roles that use them. Run by course-journal-setup (or: psql -v ON_ERROR_STOP=1
-- -d course_journal -f course-journal-setup.sql) as the database's owner.
-- Safe to run again: what exists is kept, a newer schema version is added.
--
--   course_journal_student  may insert runs, steps and ends, and read nothing
--                           but the schema version: no reading, changing or
--                           deleting of anyone's records;
--   course_journal_teacher  may read everything, and keep the class lists
--                           (roster).
-- Login roles are made members of one of these (course-journal-setup --student / --teacher).

\set ON_ERROR_STOP on

DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'course_journal_student') THEN
        CREATE ROLE course_journal_student NOLOGIN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'course_journal_teacher') THEN
        CREATE ROLE course_journal_teacher NOLOGIN;
    END IF;
END
$$;

BEGIN;

CREATE TABLE IF NOT EXISTS journal_schema (version integer NOT NULL);

DO $$
DECLARE
    current integer := (SELECT coalesce(max(version), 0) FROM journal_schema);
BEGIN
    IF current < 1 THEN
        CREATE TABLE runs (
            run_id text PRIMARY KEY,
            program text NOT NULL,
            surname text NOT NULL,
            variant text NOT NULL,
            host text NOT NULL,
            login text NOT NULL,
            started_at timestamptz NOT NULL
        );
        CREATE INDEX runs_by_start ON runs (started_at);
        CREATE TABLE steps (
            run_id text NOT NULL REFERENCES runs (run_id),
            step_no integer NOT NULL CHECK (step_no > 0),
            at timestamptz NOT NULL,
            subject text NOT NULL,
            input text NOT NULL,
            result text NOT NULL,
            PRIMARY KEY (run_id, step_no)
        );
        CREATE TABLE run_ends (
            run_id text PRIMARY KEY REFERENCES runs (run_id),
            ended_at timestamptz NOT NULL,
            outcome text NOT NULL,
            detail text NOT NULL
        );
        DELETE FROM journal_schema;
        INSERT INTO journal_schema (version) VALUES (1);
    END IF;
    IF current < 2 THEN
        -- The teacher's class lists; students may neither read nor change them.
        CREATE TABLE roster (
            group_name text NOT NULL CHECK (length(group_name) <= 64),
            surname text NOT NULL CHECK (length(surname) <= 64),
            given_name text NOT NULL CHECK (length(given_name) <= 64),
            login text NOT NULL CHECK (length(login) <= 64),
            surname_key text NOT NULL,
            given_key text NOT NULL,
            PRIMARY KEY (group_name, surname_key, given_key)
        );
        CREATE INDEX runs_by_surname ON runs (surname, login);
        CREATE INDEX runs_by_program ON runs (program, started_at);
        UPDATE journal_schema SET version = 2;
    END IF;
END
$$;

-- Nothing for anyone but what is granted below.
REVOKE ALL ON journal_schema, runs, steps, run_ends, roster FROM PUBLIC;
REVOKE CREATE ON SCHEMA public FROM PUBLIC;

GRANT USAGE ON SCHEMA public TO course_journal_student, course_journal_teacher;
GRANT SELECT ON journal_schema TO course_journal_student, course_journal_teacher;
GRANT INSERT ON runs, steps, run_ends TO course_journal_student;
GRANT SELECT ON runs, steps, run_ends TO course_journal_teacher;
GRANT SELECT, INSERT, DELETE ON roster TO course_journal_teacher;

COMMIT;
